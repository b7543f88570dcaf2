#include "startup/ConnectionSettingsReader.h"

#include "services/Dialogs.h"
#include "services/FileLookup.h"
#include "services/ProfileFile.h"
#include "services/ShopTextFile.h"
#include "services/text/TextFields.h"

#include <QStringList>

namespace startup {

namespace {

const QString SettingsFileName = QStringLiteral("LX7S5QXLs.OCX");
const QString MarkerFileName = QStringLiteral("LX7S5QXL.OCX");
const QString ProfileName = QStringLiteral("QBX.INI");
const QString PathSection = QStringLiteral("PATH");

std::expected<QStringList, QString> readSettingsLines(const QString& path) {
  const auto read = services::ReadShopTextFile(path);
  if (!read) {
    return std::unexpected(read.error());
  }
  QString text = *read;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lines = text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) {
    lines.removeLast(); // the line break that ends the last line opens no further line
  }
  return lines.mid(0, 5);
}

std::expected<void, QString> applySettingsFile(services::ConnectionSettings& settings,
                                               const QString& path,
                                               const SqlPasswordDefaults& defaults) {
  settings.isSqlServer = true;
  settings.sqlPassword = defaults.settingsFilePassword;
  QString* const targets[] = {&settings.sqlServer, &settings.accessMode, &settings.sqlPassword,
                              &settings.mainDatabase, &settings.dataDatabase};
  const QString fallbacks[] = {QStringLiteral("SERVER\\SQLEXPRESS"), QStringLiteral("WINDOWS"),
                               defaults.settingsFilePassword, QStringLiteral("QBX"),
                               QStringLiteral("DATA")};
  const auto lines = readSettingsLines(path);
  if (!lines) {
    return std::unexpected(lines.error());
  }
  for (qsizetype i = 0; i < lines->size(); ++i) {
    const QString value = lines->at(i).trimmed();
    *targets[i] = value.isEmpty() ? fallbacks[i] : value;
  }
  return {};
}

// QBX.INI of the Windows folder; a missing file reads as empty (the missing server is reported
// then), one that exists but cannot be read is named.
std::expected<services::ProfileFile, QString> readMainProfile(const QString& windowsFolder) {
  const auto path = services::FindEntryNoCase(windowsFolder, ProfileName);
  if (!path) {
    return services::ProfileFile();
  }
  return services::ProfileFile::read(*path);
}

std::unexpected<SettingsFailure> unreadable(services::Dialogs& dialogs, const QString& reason) {
  const QString text = QStringLiteral("No se pudo leer el fichero de configuración ") + reason;
  dialogs.message(services::MessageKind::Critical, QString(), text);
  return std::unexpected(SettingsFailure{text, true});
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
  if (const auto path = services::FindEntryNoCase(applicationFolder, SettingsFileName)) {
    if (const auto applied = applySettingsFile(settings, *path, defaults); !applied) {
      return unreadable(dialogs, applied.error());
    }
  } else if (services::MarkerFileExists(applicationFolder, MarkerFileName)) {
    settings.isSqlServer = true;
    const auto profile = readMainProfile(windowsFolder);
    if (!profile) {
      return unreadable(dialogs, profile.error());
    }
    settings.sqlServer = profile->value(PathSection, QStringLiteral("SERVER"));
    if (settings.sqlServer.isEmpty()) {
      dialogs.message(services::MessageKind::Critical, QString(), missingServerMessage());
      return std::unexpected(SettingsFailure{QStringLiteral("SERVER no indicado en QBX.INI")});
    }
    settings.accessMode =
        profile->value(PathSection, QStringLiteral("ACCESO"), QStringLiteral("WINDOWS"));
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
