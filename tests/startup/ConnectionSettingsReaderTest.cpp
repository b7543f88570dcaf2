#include "startup/ConnectionSettingsReader.h"
#include "support/FakeDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace startup;

namespace {

class ConnectionSettingsReaderTest : public testing::Test {
 protected:
  QTemporaryDir appFolder;
  QTemporaryDir windowsFolder;
  testing_support::FakeDialogs dialogs;
  SqlPasswordDefaults defaults;

  void write(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  services::ConnectionSettings read() {
    auto settings =
        ReadConnectionSettings(appFolder.path(), windowsFolder.path(), defaults, dialogs);
    EXPECT_TRUE(settings.has_value());
    return settings.value_or(services::ConnectionSettings());
  }
};

} // namespace

TEST_F(ConnectionSettingsReaderTest, NoFilesMeansTheEmbeddedStore) {
  const auto settings = read();
  EXPECT_FALSE(settings.isSqlServer);
  EXPECT_EQ(settings.applicationFolder, appFolder.path());
  EXPECT_EQ(settings.sqlPassword, QStringLiteral("redurara"));
}

TEST_F(ConnectionSettingsReaderTest, SettingsFileWithTwoLinesKeepsItsDefaults) {
  write(appFolder, QStringLiteral("lx7s5qxls.ocx"), "  MISERVIDOR\\SQL2019 \r\nSQL\r\n");
  const auto settings = read();
  EXPECT_TRUE(settings.isSqlServer);
  EXPECT_EQ(settings.sqlServer, QStringLiteral("MISERVIDOR\\SQL2019"));
  EXPECT_EQ(settings.accessMode, QStringLiteral("SQL"));
  EXPECT_EQ(settings.sqlPassword, QStringLiteral("*Wzljdmxbt025920")); // used as it is
  EXPECT_EQ(settings.mainDatabaseOrDefault(), QStringLiteral("QBX"));
  EXPECT_EQ(settings.dataDatabaseOrDefault(), QStringLiteral("DATA"));
}

TEST_F(ConnectionSettingsReaderTest, SettingsFileBlankLinesTakeDefaultsAndPasswordsAreRestored) {
  // 25 characters: ten of padding, "S#p=r", ten of padding.
  write(appFolder, QStringLiteral("LX7S5QXLs.OCX"), "\n\nxxxxxxxxxxS#p=ryyyyyyyyyy\nTIENDA\n\n");
  const auto settings = read();
  EXPECT_EQ(settings.sqlServer, QStringLiteral("SERVER\\SQLEXPRESS"));
  EXPECT_EQ(settings.accessMode, QStringLiteral("WINDOWS"));
  EXPECT_EQ(settings.sqlPassword, QStringLiteral("SUpur"));
  EXPECT_EQ(settings.mainDatabase, QStringLiteral("TIENDA"));
  EXPECT_EQ(settings.dataDatabase, QStringLiteral("DATA"));
}

TEST_F(ConnectionSettingsReaderTest, ShortPasswordsAreUsedUnchanged) {
  write(appFolder, QStringLiteral("LX7S5QXLs.OCX"), "SRV\nSQL\nclave(corta)\n");
  EXPECT_EQ(read().sqlPassword, QStringLiteral("clave(corta)"));
}

TEST_F(ConnectionSettingsReaderTest, RestaurarClaveMapsSymbolsBackToVowels) {
  EXPECT_EQ(RestaurarClave(QStringLiteral("0123456789[]@·#&/()=9876543210")),
            QStringLiteral("AEIOUaeiou"));
  EXPECT_EQ(RestaurarClave(QStringLiteral("12345678901234567890")),
            QStringLiteral("12345678901234567890"));
}

TEST_F(ConnectionSettingsReaderTest, MarkerFileTakesServerAndAccessFromTheProfile) {
  write(appFolder, QStringLiteral("LX7S5QXL.OCX"), "");
  write(windowsFolder, QStringLiteral("QBX.INI"), "[PATH]\nSERVER= CENTRAL \nACCESO=\n");
  const auto settings = read();
  EXPECT_TRUE(settings.isSqlServer);
  EXPECT_EQ(settings.sqlServer, QStringLiteral("CENTRAL"));
  EXPECT_EQ(settings.accessMode, QStringLiteral("WINDOWS"));
  EXPECT_EQ(settings.sqlPassword, QStringLiteral("redurara"));
  EXPECT_TRUE(settings.mainDatabase.isEmpty());
}

TEST_F(ConnectionSettingsReaderTest, MarkerFileWithoutServerStopsWithTheWarning) {
  write(appFolder, QStringLiteral("LX7S5QXL.OCX"), "");
  write(windowsFolder, QStringLiteral("QBX.INI"), "[PATH]\nACCESO=SQL\n");
  EXPECT_FALSE(ReadConnectionSettings(appFolder.path(), windowsFolder.path(), defaults, dialogs)
                   .has_value());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, services::MessageKind::Critical);
  EXPECT_EQ(dialogs.shown[0].prompt,
            QStringLiteral("ATENCIÓN\r\n\r\nDebe indicar en el fichero de configuración de CAJORA "
                           "el nombre de su servidor de SQLSERVER, de la forma:\r\n\r\n"
                           "SERVER=<nombre del servidor>"));
}

TEST_F(ConnectionSettingsReaderTest, DefaultPasswordsAreSettings) {
  write(appFolder, QStringLiteral("cajora-a4a5.ini"),
        "[SqlServer]\nDefaultPassword=otra\nSettingsFilePassword=tambien\n");
  const SqlPasswordDefaults loaded = SqlPasswordDefaults::load(appFolder.path());
  EXPECT_EQ(loaded.markerFilePassword, QStringLiteral("otra"));
  EXPECT_EQ(loaded.settingsFilePassword, QStringLiteral("tambien"));
  const SqlPasswordDefaults unset = SqlPasswordDefaults::load(windowsFolder.path());
  EXPECT_EQ(unset.markerFilePassword, QStringLiteral("redurara"));
}

TEST_F(ConnectionSettingsReaderTest, FilesSavedAsUnicodeByNotepadAreRecognised) {
  const QString lines = QStringLiteral("127.0.0.1,1\r\nSQL\r\n");
  QByteArray littleEndian("\xFF\xFE", 2);
  littleEndian.append(reinterpret_cast<const char*>(lines.utf16()), lines.size() * 2);
  write(appFolder, QStringLiteral("LX7S5QXLs.OCX"), littleEndian);
  EXPECT_EQ(read().sqlServer, QStringLiteral("127.0.0.1,1"));

  ASSERT_TRUE(QFile::remove(appFolder.filePath(QStringLiteral("LX7S5QXLs.OCX"))));
  write(appFolder, QStringLiteral("LX7S5QXL.OCX"), QByteArray());
  const QString profile = QStringLiteral("[PATH]\r\nSERVER=TIENDA\\SQL\r\n");
  QByteArray bigEndian("\xFE\xFF", 2);
  for (const QChar c : profile) {
    bigEndian.append(static_cast<char>(c.unicode() >> 8));
    bigEndian.append(static_cast<char>(c.unicode() & 0xFF));
  }
  write(windowsFolder, QStringLiteral("QBX.INI"), bigEndian);
  EXPECT_EQ(read().sqlServer, QStringLiteral("TIENDA\\SQL"));
}

TEST_F(ConnectionSettingsReaderTest, ASettingsFileThatIsNoRegularFileIsNamedNotRead) {
  // A link to an endless device would exhaust memory if it were read whole.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), appFolder.filePath(QStringLiteral("x"))));
  ASSERT_TRUE(QFile::rename(appFolder.filePath(QStringLiteral("x")),
                            appFolder.filePath(QStringLiteral("LX7S5QXLs.OCX"))));
  const auto settings =
      ReadConnectionSettings(appFolder.path(), windowsFolder.path(), defaults, dialogs);
  ASSERT_FALSE(settings.has_value());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].prompt.contains(QStringLiteral("LX7S5QXLs.OCX")))
      << dialogs.shown[0].prompt.toStdString();
}
