/*
 * Reads the logo set-up from the data folder's imgFV.ocx. Its first three lines are kept, the
 * third names the driver, and the terminal setting fills in when that line is empty.
 * LoadLogoPicture checks for a regular file before it decodes anything.
 */
#include "invoice/render/LogoSettings.h"

#include "invoice/page/SettingsSource.h"
#include "services/FileLookup.h"
#include "services/ShopTextFile.h"
#include "services/store/SettingsCatalogue.h"

#include <QFileInfo>
#include <QImageReader>

namespace invoice {

namespace {

// Only a regular file of a sensible size is read: the shop's folder may hold anything.
QStringList ReadLines(const QString& path) {
  auto text = services::ReadShopTextFile(path);
  if (!text) {
    return {};
  }
  // Stripping '\r' makes CRLF files split into the same lines; a failed read gives no lines at
  // all.
  text->remove(QLatin1Char('\r'));
  return text->split(QLatin1Char('\n'));
}

} // namespace

LogoSettings ReadLogoSettings(const QString& dataFolder, const SettingsSource& settings) {
  LogoSettings logo;
  // Three empty entries are filled in first, so fileLines.at(2) below stays valid for a missing,
  // unreadable or short file.
  logo.fileLines = QStringList(3);
  const auto path = services::FindFileNoCase(dataFolder, QStringLiteral("imgFV.ocx"));
  if (!path) {
    return logo;
  }
  // This is set as soon as the file is found, even if reading it fails afterwards.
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

QImage LoadLogoPicture(const QString& path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    return {};
  }
  QImageReader reader(path);
  return reader.read();
}

} // namespace invoice
