#include "startup/AdministratorGate.h"
#include "FakePasswordEntry.h"
#include "services/CommandLine.h"
#include "support/FakeDialogs.h"
#include "support/TempShop.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace startup;

namespace {

services::RunSettings runFor(const QString& line) {
  return services::RunSettings::fromCommandLine(services::CommandLine(line));
}

} // namespace

TEST(AdministratorGate, SinClaveSkipsTheGateAndItsConnection) {
  QTemporaryDir empty; // no store at all: nothing may be opened
  services::ConnectionSettings settings;
  settings.applicationFolder = empty.path();
  testing_support::FakeDialogs dialogs;
  startup_test::FakePasswordEntry keypad;
  EXPECT_EQ(
      AdministratorGate(settings, runFor(QStringLiteral("SINCLAVE||S|S")), dialogs, keypad).run(),
      GateOutcome::Passed);
  EXPECT_EQ(keypad.keypadShowings, 0);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(AdministratorGate, ReadsThePasswordFromTheApplicationFolderStore) {
  testing_support::TempShop shop(QStringLiteral("4321"));
  testing_support::FakeDialogs dialogs;
  startup_test::FakePasswordEntry keypad;
  keypad.keypadEntries = {QStringLiteral("1234"), QStringLiteral("4321")};
  EXPECT_EQ(AdministratorGate(shop.settings(), runFor(QString()), dialogs, keypad).run(),
            GateOutcome::Passed);
  EXPECT_EQ(keypad.keypadShowings, 2);

  testing_support::FakeDialogs refused;
  startup_test::FakePasswordEntry refusedKeypad;
  refusedKeypad.keypadEntries = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
  EXPECT_EQ(AdministratorGate(shop.settings(), runFor(QStringLiteral("x|")), refused, refusedKeypad)
                .run(),
            GateOutcome::Refused);
}

TEST(AdministratorGate, AnUnreadablePasswordKeepsTheGateShut) {
  QTemporaryDir empty;
  services::ConnectionSettings settings;
  settings.applicationFolder = empty.path();
  testing_support::FakeDialogs dialogs;
  startup_test::FakePasswordEntry keypad;
  keypad.keypadEntries = {QString()};
  EXPECT_EQ(AdministratorGate(settings, runFor(QString()), dialogs, keypad).run(),
            GateOutcome::StoreUnavailable);
  EXPECT_EQ(keypad.keypadShowings, 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, services::MessageKind::Critical);
  EXPECT_TRUE(dialogs.shown[0].prompt.contains(QStringLiteral("qbx.sqlite")));
  EXPECT_FALSE(QFile::exists(empty.filePath(QStringLiteral("qbx.sqlite"))));
}

TEST(AdministratorGate, APasswordRowThatCannotBeCreatedKeepsTheGateShut) {
  testing_support::TempShop shop;
  {
    QSqlQuery write(shop.store().principal().database());
    ASSERT_TRUE(write.exec(QStringLiteral("DELETE FROM Config WHERE Grupo = 'CLAVES'")));
    ASSERT_TRUE(write.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Config BEGIN "
                                          "SELECT RAISE(ABORT, 'store refuses writes'); END")));
  }
  shop.store().close();
  testing_support::FakeDialogs dialogs;
  startup_test::FakePasswordEntry keypad;
  keypad.keypadEntries = {QString()}; // an empty entry must not pass for a missing password
  EXPECT_EQ(AdministratorGate(shop.settings(), runFor(QString()), dialogs, keypad).run(),
            GateOutcome::StoreUnavailable);
  EXPECT_EQ(keypad.keypadShowings, 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].prompt.contains(QStringLiteral("store refuses writes")))
      << dialogs.shown[0].prompt.toStdString();
}
