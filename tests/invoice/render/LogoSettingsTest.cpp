/*
 * Checks ReadLogoSettings and LoadLogoPicture. ReadLogoSettings is expected to find a logo file in
 * the data folder whatever the case of its name and take the driver from its third line. When that
 * line is missing or empty, it falls back to the "IMPRESORA DRIVER LOGO" setting. With no file at
 * all, the driver comes back empty even though the setting is present. LoadLogoPicture is expected
 * to return an image only for a regular image file.
 */
#include "invoice/render/LogoSettings.h"

#include "FakeSettings.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace invoice;

namespace {

// ASSERT_TRUE can only return from this void helper, and the file is flushed and closed when
// `file` goes out of scope.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

} // namespace

TEST(LogoSettings, TheDataFolderFileNamesTheDriverElseTheTerminalSettingDoes) {
  struct Case {
    const char* fileName; // nullptr: no file
    QByteArray content;
    QString expectedDriver;
  };
  // The second case's upper-case name only matches if the lookup ignores case, and the third
  // case's blank lines count as lines, so its third line is empty.
  const Case cases[] = {
      {"imgFV.ocx", "logo.bmp\r\n2\r\nEPSON LX\r\n", QStringLiteral("EPSON LX")},
      {"IMGFV.OCX", "logo.bmp\r\n2\r\n", QStringLiteral("HP Laser")}, // no third line
      {"imgFV.ocx", "logo.bmp\n\n\n", QStringLiteral("HP Laser")},    // an empty third line
      {nullptr, {}, QString()},                                       // no file, no driver
  };
  for (const Case& c : cases) {
    QTemporaryDir folder;
    if (c.fileName != nullptr) {
      WriteFile(folder.filePath(QLatin1String(c.fileName)), c.content);
    }
    FakeSettings settings;
    // The setting is present in every case, including the one without a file, where it is not
    // expected to be used.
    settings.values.insert(QStringLiteral("IMPRESORA DRIVER LOGO"), QStringLiteral("HP Laser"));
    const LogoSettings logo = ReadLogoSettings(folder.path(), settings);
    EXPECT_EQ(logo.driver, c.expectedDriver) << c.content.constData();
    EXPECT_EQ(logo.fileFound, c.fileName != nullptr);
    // `fileLines` is always three entries long, whether the file held fewer lines or was absent.
    ASSERT_EQ(logo.fileLines.size(), 3);
    EXPECT_EQ(logo.fileLines.at(0), c.fileName ? QStringLiteral("logo.bmp") : QString());
  }
}

TEST(LogoSettings, TheLogoPictureIsReadOnlyFromARegularFile) {
  QTemporaryDir folder;
  const QString picture = folder.filePath(QStringLiteral("logo.png"));
  QImage image(12, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(picture));
  EXPECT_EQ(LoadLogoPicture(picture).size(), QSize(12, 8));
  // A pipe would wait for a writer forever; it, a folder and a missing file give no logo.
  const QString fifo = folder.filePath(QStringLiteral("logo-pipe.png"));
  // POSIX mkfifo creates a named pipe readable and writable only by the owner, and returns 0 on
  // success.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // A directory, a missing file and an empty path must each give a null image as well.
  for (const QString& path :
       {fifo, folder.path(), folder.filePath(QStringLiteral("none.png")), QString()}) {
    EXPECT_TRUE(LoadLogoPicture(path).isNull()) << path.toStdString();
  }
}
