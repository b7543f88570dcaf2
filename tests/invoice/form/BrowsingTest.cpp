#include "invoice/form/Browsing.h"
#include "invoice/print/BrowsedDocuments.h"

#include <gtest/gtest.h>

#include <optional>

using namespace invoice;

namespace {

services::RunSettings CommandLine(bool versions, bool pretickets, const char* version,
                                  const char* preticket) {
  services::RunSettings run;
  run.archivedVersionMode = versions;
  run.preticketMode = pretickets;
  run.currentVersion = QLatin1String(version);
  run.currentPreticket = QLatin1String(preticket);
  return run;
}

} // namespace

// The form's number and the print job's count give the next document; the form steps back.
TEST(Browsing, TheModeReadsItsOwnNumberAndStepsWithinTheSalesDocuments) {
  constexpr std::optional<qint64> none;
  const struct {
    const char* name;
    services::RunSettings run;
    qint64 count;
    BrowsingMode mode;
    std::optional<qint64> current;
    std::optional<qint64> next;
    std::optional<qint64> previous;
  } cases[] = {
      {"a sale to print", CommandLine(false, false, "3", "4"), 9, BrowsingMode::None, none, none,
       none},
      {"versions", CommandLine(true, false, "3", "7"), 4, BrowsingMode::Versions, 3, 4, 2},
      {"pre-tickets", CommandLine(false, true, "3", "7"), 9, BrowsingMode::Pretickets, 7, 8, 6},
      {"the last", CommandLine(false, true, "", "7"), 7, BrowsingMode::Pretickets, 7, none, 6},
      {"versions win over pre-tickets", CommandLine(true, true, "2", "7"), 2,
       BrowsingMode::Versions, 2, none, 1},
      {"the first", CommandLine(true, false, "1", ""), 2, BrowsingMode::Versions, 1, 2, none},
      {"no number named", CommandLine(false, true, "", " "), 2, BrowsingMode::Pretickets, none, 1,
       none},
      {"no number at all", CommandLine(true, false, "2 OR 1=1", ""), 3, BrowsingMode::Versions,
       none, 1, none},
      {"no documents", CommandLine(true, false, "", ""), 0, BrowsingMode::Versions, none, none,
       none},
      {"spaces around", CommandLine(true, false, " 5 ", ""), 9, BrowsingMode::Versions, 5, 6, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Browsing browsing = Browsing::FromRun(c.run);
    EXPECT_EQ(browsing.mode(), c.mode);
    EXPECT_EQ(browsing.current(), c.current);
    if (browsing.isActive()) {
      EXPECT_EQ(NextBrowsed(browsing.current(), c.count), c.next);
    }
    EXPECT_EQ(browsing.previous(), c.previous);
  }
}

TEST(Browsing, TheNumberShownGoesIntoACopyOfTheModesField) {
  const services::RunSettings commandLine = CommandLine(false, true, "9", "2");
  Browsing browsing = Browsing::FromRun(commandLine);
  browsing.moveTo(5);
  const services::RunSettings shown = browsing.appliedTo(commandLine);
  EXPECT_EQ(shown.currentPreticket, QStringLiteral("5"));
  EXPECT_EQ(shown.currentVersion, QStringLiteral("9"));
  EXPECT_EQ(browsing.previous(), 4);
  EXPECT_EQ(commandLine.currentPreticket, QStringLiteral("2"));

  // Outside browsing nothing is written, whatever number is moved to.
  const services::RunSettings sale = CommandLine(false, false, "", "");
  Browsing none = Browsing::FromRun(sale);
  none.moveTo(5);
  EXPECT_TRUE(none.appliedTo(sale).currentVersion.isEmpty());
  EXPECT_TRUE(none.appliedTo(sale).currentPreticket.isEmpty());
  EXPECT_EQ(none.previous(), std::nullopt);
}
