#include "services/store/Store.h"

#include "services/store/ConfigStore.h"
#include "services/store/StoreOpener.h"

#include <QDir>

namespace services {

QString MainStoreFile(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("qbx.sqlite"));
}
QString DataStoreFile(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("data.sqlite"));
}
QString ProfileStoreFile(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("profile.sqlite"));
}
QString MasterStoreFile(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("master.sqlite"));
}

Store::~Store() {
  close();
}

void Store::close() {
  // In the order the point-of-sale program closes its own: migration marks, data, profile, main.
  for (StoreConnection* connection : {&m_master, &m_data, &m_profile, &m_principal}) {
    if (!connection->name().isEmpty()) {
      FlushDeferredConfigRows(*connection);
      CloseConnection(connection->name());
    }
    *connection = StoreConnection();
  }
}

std::expected<void, StoreError> Store::open(const ConnectionSettings& settings,
                                            const StoreFolders& folders) {
  close();
  struct Step {
    StoreConnection* target;
    QString role;
    bool onServer;
    QString database;
    QString folder;
    QString file;
  };
  const Step steps[] = {
      {&m_principal, QStringLiteral("cnPrincipal"), settings.isSqlServer,
       settings.mainDatabaseOrDefault(), folders.dataFolder, MainStoreFile(folders.dataFolder)},
      {&m_data, QStringLiteral("cnDatos"), settings.isSqlServer, settings.dataDatabaseOrDefault(),
       folders.dataFolder, DataStoreFile(folders.dataFolder)},
      {&m_profile,
       QStringLiteral("cnPerfil"),
       false,
       {},
       folders.workFolder,
       ProfileStoreFile(folders.workFolder)},
      {&m_master,
       QStringLiteral("cnMaster"),
       false,
       {},
       folders.dataFolder,
       MasterStoreFile(folders.dataFolder)},
  };
  for (const Step& step : steps) {
    if (!step.onServer && step.folder.isEmpty()) {
      // An empty folder would silently mean the current folder.
      close();
      return std::unexpected(StoreError{step.role, step.file,
                                        QStringLiteral("la carpeta no está indicada en el fichero "
                                                       "de configuración")});
    }
    const QString name = UniqueConnectionName(step.role);
    auto opened = step.onServer ? OpenSqlServerConnection(name, step.role, settings, step.database)
                                : OpenSqliteConnection(name, step.role, step.file);
    if (!opened) {
      close();
      return std::unexpected(opened.error());
    }
    *step.target = *opened;
  }
  return {};
}

void Store::deferNewSettings() const {
  for (const StoreConnection* connection : {&m_principal, &m_data, &m_profile, &m_master}) {
    if (!connection->name().isEmpty()) {
      DeferNewConfigRows(*connection);
    }
  }
}

} // namespace services
