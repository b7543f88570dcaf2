#include "startup/StoreFoldersReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
