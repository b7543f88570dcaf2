// libFuzzer entry: the input is the alternative settings file of the application folder. Whatever
// its five lines hold, the connection text built from them must name one driver, one server, one
// database and one login, each with the value the file gave.

#include "services/Dialogs.h"
#include "services/store/SqlServerConnectionText.h"
#include "startup/ConnectionSettingsReader.h"
#include "support/OdbcConnectionTextParser.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class SilentDialogs : public services::Dialogs {
 public:
  void message(services::MessageKind, const QString&, const QString&) override {}
  bool question(const QString&, const QString&) override { return false; }
  bool bringWindowToTop(const QString&) override { return false; }
};

void require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

void checkText(const services::ConnectionSettings& settings, bool freeTds) {
  const QString database = settings.mainDatabaseOrDefault();
  const auto pairs = testing_support::ParseOdbcConnectionText(
      services::SqlServerConnectionText(settings, database, freeTds));
  for (const char* key : {"Driver", "Server", "Database", "UID", "PWD"}) {
    require(testing_support::CountOdbcKey(pairs, QString::fromLatin1(key)) == 1);
  }
  for (const auto& [key, value] : pairs) {
    if (key.compare(QStringLiteral("Server"), Qt::CaseInsensitive) == 0) {
      require(value == settings.sqlServer);
    } else if (key.compare(QStringLiteral("Database"), Qt::CaseInsensitive) == 0) {
      require(value == database);
    } else if (key.compare(QStringLiteral("Driver"), Qt::CaseInsensitive) == 0) {
      require(value == QStringLiteral("SQL Server"));
    } else if (key.compare(QStringLiteral("PWD"), Qt::CaseInsensitive) == 0 &&
               settings.accessMode == QStringLiteral("SQL")) {
      require(value == settings.sqlPassword);
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 8192) {
    return 0;
  }
  static QTemporaryDir folder;
  {
    QFile file(folder.filePath(QStringLiteral("LX7S5QXLs.OCX")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      return 0;
    }
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  SilentDialogs dialogs;
  const auto settings = startup::ReadConnectionSettings(folder.path(), folder.path(),
                                                        startup::SqlPasswordDefaults(), dialogs);
  if (settings) {
    checkText(*settings, false);
    checkText(*settings, true);
  }
  return 0;
}
