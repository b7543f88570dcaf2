#include "services/RunSettings.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace services;

namespace {

// A command line with `values` at the given field positions and empty fields elsewhere.
CommandLine lineWith(std::initializer_list<std::pair<int, const char*>> values) {
  QStringList fields(60);
  for (const auto& [index, value] : values) {
    fields[index] = QString::fromUtf8(value);
  }
  return CommandLine(fields.join(QLatin1Char('|')));
}

} // namespace

TEST(RunSettings, SwitchesNeedAnExactCapitalS) {
  const RunSettings on = RunSettings::fromCommandLine(
      lineWith({{0, "SINCLAVE"}, {2, "S"}, {3, "S"}, {5, "S"}, {42, "S"}, {44, "SI"}, {58, "S"}}));
  EXPECT_TRUE(on.skipPasswordGate);
  EXPECT_TRUE(on.portugueseMode);
  EXPECT_TRUE(on.articleFilter);
  EXPECT_TRUE(on.archivedVersionMode);
  EXPECT_TRUE(on.tariffCheck);
  EXPECT_TRUE(on.ticketDecimalsFixed);
  EXPECT_TRUE(on.seriesJoinedToNumber);

  const RunSettings off =
      RunSettings::fromCommandLine(lineWith({{0, "sinclave"}, {2, "s"}, {3, "SI"}, {44, "S"}}));
  EXPECT_FALSE(off.skipPasswordGate);
  EXPECT_FALSE(off.portugueseMode);
  EXPECT_FALSE(off.articleFilter);
  EXPECT_FALSE(off.ticketDecimalsFixed);
}

TEST(RunSettings, ValuesAreReadFromTheirFields) {
  const RunSettings run = RunSettings::fromCommandLine(lineWith({{1, "TIENDA2.INI"},
                                                                 {15, "125"},
                                                                 {16, "A"},
                                                                 {18, "4"},
                                                                 {21, "Nombre"},
                                                                 {23, "S"},
                                                                 {26, "S"},
                                                                 {29, "Oficina"},
                                                                 {34, "S"},
                                                                 {47, "Libre2 <> ''"},
                                                                 {48, "Libre1"},
                                                                 {50, "Libre3"},
                                                                 {57, "S"}}));
  EXPECT_EQ(run.profileFileOrDefault(), QStringLiteral("TIENDA2.INI"));
  EXPECT_EQ(run.saleCode, QStringLiteral("125"));
  EXPECT_EQ(run.saleSeries, QStringLiteral("A"));
  EXPECT_EQ(run.keyMode, QStringLiteral("4"));
  EXPECT_EQ(run.descriptionColumn, QStringLiteral("Nombre"));
  EXPECT_EQ(run.taxDisplay, (std::array<bool, 4>{true, false, false, true}));
  EXPECT_EQ(run.printerName, QStringLiteral("Oficina"));
  EXPECT_EQ(run.cardKeySwitches, (std::array<bool, 2>{false, true}));
  EXPECT_EQ(run.pickerExtraCondition, QStringLiteral("Libre2 <> ''"));
  EXPECT_EQ(run.clientSearchColumns, (std::array<QString, 3>{QStringLiteral("Libre1"), QString(),
                                                             QStringLiteral("Libre3")}));
  EXPECT_TRUE(run.ticketBaiClient);
}

TEST(RunSettings, AnEmptyLineRunsTheGateWithEverythingOff) {
  const RunSettings run = RunSettings::fromCommandLine(CommandLine());
  EXPECT_FALSE(run.skipPasswordGate);
  EXPECT_FALSE(run.portugueseMode);
  EXPECT_EQ(run.profileFileOrDefault(), QStringLiteral("QBX.INI"));
  EXPECT_EQ(RunSettings::fromCommandLine(CommandLine(QStringLiteral("|-"))).profileFileOrDefault(),
            QStringLiteral("QBX.INI"));
  EXPECT_TRUE(
      RunSettings::fromCommandLine(CommandLine(QStringLiteral("SINCLAVE"))).skipPasswordGate);
}

TEST(RunSettings, WholeNumbersAreCheckedBeforeUse) {
  EXPECT_EQ(wholeNumber(QStringLiteral("125")), 125);
  EXPECT_EQ(wholeNumber(QStringLiteral(" -7 ")), -7);
  for (const char* bad : {"", "12a", "1.5", "1 OR 1=1", "99999999999999999999", "0x10"}) {
    EXPECT_FALSE(wholeNumber(QString::fromUtf8(bad)).has_value()) << bad;
  }
}
