#include "startup/ConnectionSettingsReader.h"

#include "services/Dialogs.h"
#include "services/FileLookup.h"
#include "services/ProfileFile.h"
#include "codepage/ShopText.h"
#include "services/text/TextFields.h"

#include <QFile>

namespace startup {

namespace {

const QString SettingsFileName = QStringLiteral("LX7S5QXLs.OCX");
const QString MarkerFileName = QStringLiteral("LX7S5QXL.OCX");
const QString ProfileName = QStringLiteral("QBX.INI");
const QString PathSection = QStringLiteral("PATH");

QStringList readSettingsLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  QString text = codepage::DecodeShopText(file.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lines = text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) {
    lines.removeLast(); // the line break that ends the last line opens no further line
  }
  return lines.mid(0, 5);
}

void applySettingsFile(services::ConnectionSettings& settings, const QString& path,
                       const SqlPasswordDefaults& defaults) {
  settings.isSqlServer = true;
  settings.sqlPassword = defaults.settingsFilePassword;
  QString* const targets[] = {&settings.sqlServer, &settings.accessMode, &settings.sqlPassword,
                              &settings.mainDatabase, &settings.dataDatabase};
  const QString fallbacks[] = {QStringLiteral("SERVER\\SQLEXPRESS"), QStringLiteral("WINDOWS"),
                               defaults.settingsFilePassword, QStringLiteral("QBX"),
                               QStringLiteral("DATA")};
  const QStringList lines = readSettingsLines(path);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString value = lines.at(i).trimmed();
    *targets[i] = value.isEmpty() ? fallbacks[i] : value;
  }
}

QString missingServerMessage() {
  const QString lineBreak = QStringLiteral("\r\n");
  return QStringLiteral("ATENCIÓN") + lineBreak + lineBreak +
         QStringLiteral("Debe indicar en el fichero de configuración de CAJORA el nombre de su "
                        "servidor de SQLSERVER, de la forma:") +
         lineBreak + lineBreak + QStringLiteral("SERVER=<") +
         QStringLiteral("nombre del servidor") + QStringLiteral(">");
}

} // namespace

QString RestaurarClave(const QString& value) {
  if (value.size() < 21) {
    return value;
  }
  return services::ReplaceList(QStringLiteral("[|]|@|·|#|&|/|(|)|="),
                               QStringLiteral("A|E|I|O|U|a|e|i|o|u"),
                               value.mid(10, value.size() - 20));
}

std::expected<services::ConnectionSettings, SettingsFailure>
ReadConnectionSettings(const QString& applicationFolder, const QString& windowsFolder,
                       const SqlPasswordDefaults& defaults, services::Dialogs& dialogs) {
  services::ConnectionSettings settings;
  settings.applicationFolder = applicationFolder;
  settings.windowsFolder = windowsFolder;
  if (applicationFolder.isEmpty()) {
    return settings;
  }
  settings.sqlPassword = defaults.markerFilePassword;
  if (const auto path = services::FindFileNoCase(applicationFolder, SettingsFileName)) {
    applySettingsFile(settings, *path, defaults);
  } else if (services::MarkerFileExists(applicationFolder, MarkerFileName)) {
    settings.isSqlServer = true;
    settings.sqlServer = services::ReadProfileString(windowsFolder, ProfileName, PathSection,
                                                     QStringLiteral("SERVER"));
    if (settings.sqlServer.isEmpty()) {
      dialogs.message(services::MessageKind::Critical, QString(), missingServerMessage());
      return std::unexpected(SettingsFailure{QStringLiteral("SERVER no indicado en QBX.INI")});
    }
    settings.accessMode =
        services::ReadProfileString(windowsFolder, ProfileName, PathSection,
                                    QStringLiteral("ACCESO"), QStringLiteral("WINDOWS"));
    if (settings.accessMode.isEmpty()) {
      settings.accessMode = QStringLiteral("WINDOWS");
    }
  }
  if (settings.sqlPassword != defaults.settingsFilePassword &&
      settings.sqlPassword != defaults.markerFilePassword) {
    settings.sqlPassword = RestaurarClave(settings.sqlPassword);
  }
  return settings;
}

} // namespace startup
