#include "services/ProfileFile.h"
#include "services/FileLookup.h"
#include "services/ShopTextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace services;

TEST(ProfileFile, ReadsAsWindowsDoes) {
  const ProfileFile profile = ProfileFile::fromText(QStringLiteral(
      "; comment\r\n[Otra]\r\nDATABASE=wrong\r\n[path]\r\n  database =  C:\\dorvan\\datos  \r\n"
      "DATABASE=second\r\nWORK=\"/srv/work \"\r\n;SERVER=commented\r\nEMPTY=\r\n"));
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } const cases[] = {
      {"PATH", "DATABASE", "C:\\dorvan\\datos"}, // section and key without regard to case
      {"Path", "Database", "C:\\dorvan\\datos"}, // first match wins
      {"PATH", "WORK", "/srv/work"},             // quotes dropped, value trimmed
      {"PATH", "SERVER", "fallback"},            // commented out
      {"PATH", "EMPTY", ""},
      {"OTRA", "DATABASE", "wrong"},
      {"NADA", "DATABASE", "fallback"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(profile.value(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                            QStringLiteral("fallback")),
              QString::fromUtf8(c.expected))
        << c.section << "/" << c.key;
  }
  // Deep data folders are longer than the old 127-character buffer: read the whole value.
  const QString longValue = QStringLiteral("/srv/") + QString(300, QLatin1Char('x'));
  EXPECT_EQ(ProfileFile::fromText(QStringLiteral("[A]\nB=") + longValue)
                .value(QStringLiteral("A"), QStringLiteral("B")),
            longValue);
}

TEST(ProfileFile, FilesAreFoundWithoutRegardToCaseButNeverOutsideTheFolder) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("qbx.ini")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[PATH]\nDATABASE=/datos\n");
  file.close();
  EXPECT_EQ(ReadProfileString(dir.path(), QStringLiteral("QBX.INI"), QStringLiteral("PATH"),
                              QStringLiteral("DATABASE")),
            QStringLiteral("/datos"));
  EXPECT_EQ(ReadProfileString(dir.path(), QStringLiteral("OTRO.INI"), QStringLiteral("PATH"),
                              QStringLiteral("WORK"), QStringLiteral(" C:\\dorvan ")),
            QStringLiteral("C:\\dorvan"));
  QDir(dir.path()).mkdir(QStringLiteral("sub"));
  EXPECT_FALSE(FindFileNoCase(dir.filePath(QStringLiteral("sub")), QStringLiteral("../qbx.ini")));
  EXPECT_TRUE(MarkerFileExists(dir.path(), QStringLiteral("QBX.ini")));
  EXPECT_FALSE(MarkerFileExists(dir.path(), QStringLiteral("sub")));
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "C:x"}) {
    EXPECT_FALSE(IsPlainFileName(QString::fromUtf8(bad))) << bad;
  }
}

TEST(ProfileFile, FileInTheWindowsCodePageKeepsTheEuroSign) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("QBX.INI")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[PATH]\r\nWORK=C:\\caja \x80 \x93tienda\x94\r\n");
  file.close();
  EXPECT_EQ(
      ProfileFile::load(file.fileName()).value(QStringLiteral("PATH"), QStringLiteral("WORK")),
      QStringLiteral(u"C:\\caja € “tienda”"));
}

TEST(ProfileFile, OnlyRegularFilesOfAReasonableSizeAreRead) {
  QTemporaryDir dir;
  // Found without regard to case, a link to an endless device must not be taken for QBX.INI.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("qbx.ini"))));
  EXPECT_FALSE(FindFileNoCase(dir.path(), QStringLiteral("QBX.INI")));
  const auto device = ProfileFile::read(dir.filePath(QStringLiteral("qbx.ini")));
  ASSERT_FALSE(device.has_value());
  EXPECT_TRUE(device.error().contains(QStringLiteral("qbx.ini"))) << device.error().toStdString();

  QFile huge(dir.filePath(QStringLiteral("huge.ini")));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  ASSERT_TRUE(huge.resize(ShopTextFileLimit + 1));
  huge.close();
  const auto tooBig = ProfileFile::read(huge.fileName());
  ASSERT_FALSE(tooBig.has_value());
  EXPECT_TRUE(tooBig.error().contains(QStringLiteral("huge.ini")));

  const auto missing = ProfileFile::read(dir.filePath(QStringLiteral("none.ini")));
  EXPECT_FALSE(missing.has_value());
}
