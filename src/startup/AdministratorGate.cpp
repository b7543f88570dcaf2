#include "startup/AdministratorGate.h"

#include "services/Dialogs.h"
#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"
#include "services/store/Store.h"
#include "services/store/StoreOpener.h"
#include "startup/PasswordGate.h"
#include "startup/StartupTexts.h"

namespace startup {

namespace {

std::expected<services::StoreConnection, services::StoreError>
openGateConnection(const services::ConnectionSettings& settings, const QString& name) {
  const QString role = QStringLiteral("conexión de la clave");
  if (settings.isSqlServer) {
    return services::OpenSqlServerConnection(name, role, settings,
                                             settings.mainDatabaseOrDefault());
  }
  return services::OpenSqliteConnection(name, role,
                                        services::MainStoreFile(settings.applicationFolder));
}

std::expected<QString, QString> readStoredPassword(const services::ConnectionSettings& settings) {
  const QString name = services::UniqueConnectionName(QStringLiteral("gate"));
  const auto connection = openGateConnection(settings, name);
  if (!connection) {
    return std::unexpected(connection.error().describe());
  }
  auto password = services::ReadConfigValue(*connection, services::settings::AdministratorPassword);
  services::CloseConnection(name);
  return password;
}

} // namespace

AdministratorGate::AdministratorGate(services::ConnectionSettings settings,
                                     services::RunSettings run, services::Dialogs& dialogs,
                                     PasswordEntry& entry)
    : m_settings(std::move(settings)), m_run(std::move(run)), m_dialogs(dialogs), m_entry(entry) {}

GateOutcome AdministratorGate::run() {
  if (m_run.skipPasswordGate) {
    return GateOutcome::Passed;
  }
  const auto stored = readStoredPassword(m_settings);
  if (!stored) {
    reportUnreadablePassword(stored.error());
    return GateOutcome::StoreUnavailable;
  }
  PasswordGate gate(*stored, m_run.portugueseMode, m_dialogs, m_entry);
  return gate.run() ? GateOutcome::Passed : GateOutcome::Refused;
}

void AdministratorGate::reportUnreadablePassword(const QString& detail) {
  const QString text = TranslateStartupText(
      QStringLiteral("No se pudo leer la clave de administración."), m_run.portugueseMode);
  m_dialogs.message(services::MessageKind::Critical, QString(),
                    text + QStringLiteral("\r\n\r\n") + detail);
}

} // namespace startup
