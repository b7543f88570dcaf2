#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace invoice {

class SettingsSource;

// The logo set-up the printing reads: the first three lines of the data folder's `imgFV.ocx`, the
// third naming the logo's printer driver.
struct LogoSettings {
  bool fileFound = false;
  QStringList fileLines; // always three entries, empty where the file is shorter
  QString driver;        // empty without the file
};

// Reads `imgFV.ocx` from the data folder (its name in any case); when the file names no driver,
// the terminal's "IMPRESORA DRIVER LOGO" setting does.
LogoSettings ReadLogoSettings(const QString& dataFolder, const SettingsSource& settings);

// The printed logo a setting names; a null picture when the setting is empty or names anything but
// a regular file (a pipe there would stop the print until killed), or a file that is no picture.
QImage LoadLogoPicture(const QString& path);

} // namespace invoice
