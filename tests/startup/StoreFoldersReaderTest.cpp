#include "startup/StoreFoldersReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace startup;

TEST(StoreFoldersReader, ReadsTheNamedProfileAndRefusesPaths) {
  QTemporaryDir windows;
  QFile tienda(windows.filePath(QStringLiteral("tienda2.ini")));
  ASSERT_TRUE(tienda.open(QIODevice::WriteOnly));
  tienda.write("[PATH]\nDATABASE=/datos/tienda2\n");
  tienda.close();

  const auto folders = ReadStoreFolders(windows.path(), QStringLiteral("TIENDA2.INI"));
  ASSERT_TRUE(folders.has_value());
  EXPECT_EQ(folders->dataFolder, QStringLiteral("/datos/tienda2"));
  EXPECT_EQ(folders->workFolder, DefaultWorkFolder());

  for (const char* name : {"../QBX.INI", "/etc/passwd", "..", "sub\\QBX.INI"}) {
    EXPECT_FALSE(ReadStoreFolders(windows.path(), QString::fromUtf8(name)).has_value()) << name;
  }
}

TEST(StoreFoldersReader, AProfileThatDoesNotNameTheDataFolderIsExplained) {
  QTemporaryDir windows;
  struct Case {
    const char* content; // nullptr: no file at all
    const char* expected;
  } const cases[] = {
      {nullptr, "QBX.INI"},
      {"", "DATABASE"},
      {"[PATH]\nWORK=/trabajo\n", "[PATH]"},
      {"[OTRA]\nDATABASE=/datos\n", "DATABASE"},
  };
  for (const Case& c : cases) {
    QFile::remove(windows.filePath(QStringLiteral("QBX.INI")));
    if (c.content != nullptr) {
      QFile file(windows.filePath(QStringLiteral("QBX.INI")));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.content);
    }
    const auto folders = ReadStoreFolders(windows.path(), QStringLiteral("QBX.INI"));
    ASSERT_FALSE(folders.has_value()) << (c.content ? c.content : "(no file)");
    EXPECT_TRUE(folders.error().contains(QString::fromUtf8(c.expected)))
        << folders.error().toStdString();
    EXPECT_TRUE(folders.error().contains(windows.path())) << folders.error().toStdString();
  }
}

TEST(StoreFoldersReader, AProfileThatIsAPipeIsNamedInsteadOfWaitedFor) {
  QTemporaryDir windows;
  const QByteArray pipe = QFile::encodeName(windows.filePath(QStringLiteral("qbx.ini")));
  ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
  const auto folders = ReadStoreFolders(windows.path(), QStringLiteral("QBX.INI"));
  ASSERT_FALSE(folders.has_value());
  EXPECT_TRUE(folders.error().contains(QStringLiteral("qbx.ini"))) << folders.error().toStdString();
}
