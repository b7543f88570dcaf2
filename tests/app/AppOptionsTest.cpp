/*
 * Checks AppOptions::parse, which turns an argument list into a result that either holds the
 * parsed options or carries an error text. Options may be written as '--name value' or
 * '--name=value', and the last argument becomes the pipe-separated fields string. The tests cover
 * a full line, the '--' end of options, an empty list, and a table of lines that must be refused,
 * each with a non-empty explanation.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

using app::AppOptions;

// The comma-separated answers are split and trimmed, so "Si, No,Si" gives the three items Si, No
// and Si.
TEST(AppOptions, OptionsComeBeforeTheFields) {
  const auto options = AppOptions::parse(
      {QStringLiteral("--app-dir"), QStringLiteral("/tienda"), QStringLiteral("--windows-dir=/win"),
       QStringLiteral("--batch"), QStringLiteral("--answers"), QStringLiteral("Si, No,Si"),
       QStringLiteral("--pdf"), QStringLiteral("/tmp/f.pdf"),
       QStringLiteral("--page-json=/tmp/p.json"), QStringLiteral("--pick"),
       QStringLiteral("Oficina 2"), QStringLiteral("SINCLAVE||S")});
  // When parsing fails, the error text is printed so that a failed case says why.
  ASSERT_TRUE(options.has_value()) << options.error().toStdString();
  EXPECT_EQ(options->applicationFolder, QStringLiteral("/tienda"));
  EXPECT_EQ(options->windowsFolder, QStringLiteral("/win"));
  EXPECT_TRUE(options->batch);
  EXPECT_EQ(options->answers,
            (QStringList{QStringLiteral("Si"), QStringLiteral("No"), QStringLiteral("Si")}));
  EXPECT_EQ(options->pdfFile, QStringLiteral("/tmp/f.pdf"));
  EXPECT_EQ(options->pageJsonPath, QStringLiteral("/tmp/p.json"));
  EXPECT_EQ(options->pick, QStringLiteral("Oficina 2"));
  EXPECT_EQ(options->fields, QStringLiteral("SINCLAVE||S"));
}

TEST(AppOptions, FieldsThatLookLikeOptionsAfterTheFirstArgument) {
  // After '--', an argument that starts with dashes is taken as the fields string and not as an
  // unknown option.
  const auto afterDashes = AppOptions::parse({QStringLiteral("--"), QStringLiteral("--x|y")});
  ASSERT_TRUE(afterDashes.has_value());
  EXPECT_EQ(afterDashes->fields, QStringLiteral("--x|y"));
  // An empty argument list is accepted: fields stays empty and pick stays unset.
  const auto none = AppOptions::parse({});
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->fields.isEmpty());
  EXPECT_FALSE(none->pick.has_value()); // no pick: a batch picker is cancelled
}

TEST(AppOptions, UsageErrorsAreExplained) {
  // Each line here must be refused: an unknown option, an option with no value, two fields
  // strings, a value on a flag, --ticket without --batch, and empty folders, paths or picks in
  // either spelling.
  const QStringList bad[] = {
      {QStringLiteral("--colour")},
      {QStringLiteral("--app-dir")},
      {QStringLiteral("a|b"), QStringLiteral("c|d")},
      {QStringLiteral("--batch=yes")},
      // The ticket button is pressed by the operator in the window.
      {QStringLiteral("--ticket"), QStringLiteral("a|b")},
      // An empty folder would mean the current one and whatever store lies there.
      {QStringLiteral("--app-dir"), QString(), QStringLiteral("x")},
      {QStringLiteral("--app-dir="), QStringLiteral("x")},
      {QStringLiteral("--windows-dir="), QStringLiteral("x")},
      {QStringLiteral("--page-json"), QString(), QStringLiteral("x")},
      {QStringLiteral("--pdf="), QStringLiteral("x")},
      {QStringLiteral("--pdf"), QString(), QStringLiteral("x")},
      // An empty pick would take a row with an empty value.
      {QStringLiteral("--pick="), QStringLiteral("x")},
      {QStringLiteral("--pick")},
  };
  // ASSERT_FALSE stops the test at the first accepted line and prints that line's arguments,
  // joined with spaces, to name it.
  for (const QStringList& arguments : bad) {
    const auto options = AppOptions::parse(arguments);
    ASSERT_FALSE(options.has_value()) << arguments.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(options.error().isEmpty());
  }
}
