#include "invoice/LogoSettings.h"

#include "codepage/ShopText.h"
#include "invoice/SettingsSource.h"
#include "services/FileLookup.h"
#include "services/store/SettingsCatalogue.h"

#include <QFile>

namespace invoice {

namespace {

QStringList ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  QString text = codepage::DecodeShopText(file.readAll());
  text.remove(QLatin1Char('\r'));
  return text.split(QLatin1Char('\n'));
}

} // namespace

LogoSettings ReadLogoSettings(const QString& dataFolder, const SettingsSource& settings) {
  LogoSettings logo;
  logo.fileLines = QStringList(3);
  const auto path = services::FindFileNoCase(dataFolder, QStringLiteral("imgFV.ocx"));
  if (!path) {
    return logo;
  }
  logo.fileFound = true;
  const QStringList lines = ReadLines(*path);
  for (int index = 0; index < 3 && index < lines.size(); ++index) {
    logo.fileLines[index] = lines.at(index);
  }
  logo.driver = logo.fileLines.at(2);
  if (logo.driver.isEmpty()) {
    logo.driver = settings.read(services::settings::LogoPrinterDriver);
  }
  return logo;
}

} // namespace invoice
