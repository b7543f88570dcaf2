#include "DemoShop.h"

#include "DemoLayoutFiles.h"
#include "DemoSales.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace demo {

namespace {

QString schemaText() {
  QFile file(QStringLiteral(":/store/schema.sql"));
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return QString::fromUtf8(file.readAll());
}

// The statements of one "-- store: NAME" section of the schema.
QStringList schemaStatements(const QString& storeName) {
  QStringList statements;
  QString current;
  bool inSection = false;
  const QStringList lines = schemaText().split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    if (line.startsWith(QStringLiteral("-- store:"))) {
      inSection = line.mid(9).trimmed() == storeName;
      continue;
    }
    if (!inSection || line.startsWith(QStringLiteral("--"))) {
      continue;
    }
    current += line + QLatin1Char('\n');
    if (line.trimmed().endsWith(QLatin1Char(';'))) {
      statements << current.trimmed();
      current.clear();
    }
  }
  return statements;
}

class ScopedDatabase {
 public:
  explicit ScopedDatabase(const QString& path) : m_name(QStringLiteral("demo:") + path) {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(path);
  }
  ~ScopedDatabase() {
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
  }
  ScopedDatabase(const ScopedDatabase&) = delete;
  ScopedDatabase& operator=(const ScopedDatabase&) = delete;
  QSqlDatabase& db() { return m_db; }

 private:
  QString m_name;
  QSqlDatabase m_db;
};

// The second terminal's profile store: the counter that prints Portuguese invoices with their
// duplicate and triplicate.
const QString CopiesStore = QStringLiteral("profile:copies");
const QString CopiesWorkFolder = QStringLiteral("work-copias");

std::expected<void, QString> fillStore(QSqlDatabase& db, const QString& storeName,
                                       const DemoShopOptions& options) {
  if (storeName == QStringLiteral("qbx")) {
    return FillMainStore(db, options.administratorPassword);
  }
  if (storeName == QStringLiteral("data")) {
    return FillDataStore(db);
  }
  if (storeName == QStringLiteral("master")) {
    return FillMasterStore(db);
  }
  if (storeName == QStringLiteral("profile") || storeName == CopiesStore) {
    return FillProfileStore(db, storeName == CopiesStore);
  }
  return {};
}

std::expected<void, QString> writeStore(const QString& path, const QString& storeName,
                                        const DemoShopOptions& options) {
  if (auto created = CreateStoreFile(path, storeName.section(QLatin1Char(':'), 0, 0)); !created) {
    return created;
  }
  ScopedDatabase store(path);
  if (!store.db().open()) {
    return std::unexpected(store.db().lastError().text());
  }
  store.db().transaction();
  auto filled = fillStore(store.db(), storeName, options);
  if (!filled) {
    store.db().rollback();
    return filled;
  }
  store.db().commit();
  return {};
}

std::expected<void, QString> writeProfile(const QString& folder, const QString& fileName,
                                          const QString& workFolder) {
  QFile profile(QDir(folder).filePath(fileName));
  if (!profile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return std::unexpected(profile.errorString());
  }
  const QString text =
      QStringLiteral("[PATH]\r\nDATABASE=%1\r\nWORK=%2\r\n")
          .arg(QDir(folder).absolutePath(), QDir(folder).absoluteFilePath(workFolder));
  profile.write(text.toUtf8());
  return {};
}

} // namespace

std::expected<void, QString> CreateStoreFile(const QString& path, const QString& storeName) {
  const QStringList statements = schemaStatements(storeName);
  if (statements.isEmpty()) {
    return std::unexpected(QStringLiteral("no tables for store ") + storeName);
  }
  QFile::remove(path);
  ScopedDatabase store(path);
  if (!store.db().open()) {
    return std::unexpected(store.db().lastError().text());
  }
  QSqlQuery query(store.db());
  for (const QString& statement : statements) {
    if (!query.exec(statement)) {
      return std::unexpected(query.lastError().text() + QStringLiteral(": ") + statement);
    }
  }
  return {};
}

std::expected<void, QString> WriteDemoShop(const QString& folder, const DemoShopOptions& options) {
  const QDir root(folder);
  if (!root.mkpath(QStringLiteral(".")) || !root.mkpath(QStringLiteral("work")) ||
      !root.mkpath(CopiesWorkFolder)) {
    return std::unexpected(QStringLiteral("cannot create folders in ") + folder);
  }
  // The data folder is the application folder itself, so the administrator gate (which reads the
  // main store of the application folder) and the invoice see the same settings.
  const QString data = root.absolutePath();
  const QString work = root.filePath(QStringLiteral("work"));
  const std::pair<QString, QString> stores[] = {
      {QDir(data).filePath(QStringLiteral("qbx.sqlite")), QStringLiteral("qbx")},
      {QDir(data).filePath(QStringLiteral("data.sqlite")), QStringLiteral("data")},
      {QDir(data).filePath(QStringLiteral("master.sqlite")), QStringLiteral("master")},
      {QDir(work).filePath(QStringLiteral("profile.sqlite")), QStringLiteral("profile")},
      {root.filePath(CopiesWorkFolder + QStringLiteral("/profile.sqlite")), CopiesStore},
  };
  for (const auto& [path, name] : stores) {
    if (auto written = writeStore(path, name, options); !written) {
      return std::unexpected(path + QStringLiteral(": ") + written.error());
    }
  }
  for (const auto& [fileName, workFolder] :
       {std::pair{QStringLiteral("QBX.INI"), QStringLiteral("work")},
        std::pair{CopiesProfileFile, CopiesWorkFolder}}) {
    if (auto profile = writeProfile(folder, fileName, workFolder); !profile) {
      return profile;
    }
  }
  return options.layoutFiles ? WriteDemoLayoutFiles(folder) : std::expected<void, QString>();
}

} // namespace demo
