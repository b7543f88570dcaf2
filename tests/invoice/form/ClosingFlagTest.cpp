#include "invoice/form/ClosingFlag.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using invoice::WriteClosingFlag;

// The flag's name comes from command-line fields: whatever they hold, no file is written outside
// the application folder.
TEST(ClosingFlagTest, KeysThatWouldLeaveTheApplicationFolderWriteNothing) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString application = QDir(root.path()).filePath(QStringLiteral("app"));
  ASSERT_TRUE(QDir().mkpath(application));
  struct Case {
    const char* key;
    const char* series;
  } const cases[] = {{"../x", ""},      {"..", "/x"}, {"a/b", ""},   {"..\\x", ""},
                     {"1", "/../../y"}, {"..", ""},   {"/tmp/z", ""}};
  for (const Case& c : cases) {
    EXPECT_FALSE(
        WriteClosingFlag(application, QString::fromLatin1(c.key), QString::fromLatin1(c.series)))
        << c.key << c.series;
  }
  QDirIterator files(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  EXPECT_FALSE(files.hasNext()) << files.next().toStdString();

  EXPECT_TRUE(WriteClosingFlag(application, QStringLiteral(" 125"), QStringLiteral("A ")));
  EXPECT_TRUE(QFile::exists(QDir(application).filePath(QStringLiteral("a4_125A.flag"))));
}
