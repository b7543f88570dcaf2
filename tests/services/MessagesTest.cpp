#include "services/ActivateWindow.h"
#include "services/MessageService.h"
#include "support/FakeDialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace services;

TEST(MessageService, ShowsByKindWordAndRemembersTheAnswer) {
  testing_support::FakeDialogs dialogs;
  dialogs.answers = {QStringLiteral("Si"), QStringLiteral("No")};
  MessageService messages(dialogs);

  messages.ShowMessage(QStringLiteral("critical"), QStringLiteral("T1"), QStringLiteral("P1"));
  messages.ShowMessage(QStringLiteral("information"), QStringLiteral("T2"), QStringLiteral("P2"));
  messages.ShowMessage(QStringLiteral("question"), QStringLiteral("T3"), QStringLiteral("P3"));
  EXPECT_EQ(messages.lastAnswer(), QStringLiteral("Si"));
  messages.ShowMessage(QStringLiteral("question"), QStringLiteral("T4"), QStringLiteral("P4"));
  EXPECT_EQ(messages.lastAnswer(), QStringLiteral("No"));
  // Unknown kinds, and kinds in another case, show nothing but are remembered.
  messages.ShowMessage(QStringLiteral("Critical"), QStringLiteral("T5"), QStringLiteral("P5"),
                       QStringLiteral("extra"));
  EXPECT_EQ(messages.lastKind(), QStringLiteral("Critical"));
  EXPECT_EQ(messages.lastExtra(), QStringLiteral("extra"));
  EXPECT_EQ(messages.lastAnswer(), QStringLiteral("No"));

  ASSERT_EQ(dialogs.shown.size(), 4u);
  EXPECT_EQ(dialogs.shown[0].kind, MessageKind::Critical);
  EXPECT_EQ(dialogs.shown[1].kind, MessageKind::Information);
  EXPECT_EQ(dialogs.shown[2].kind, MessageKind::Question);
  EXPECT_EQ(dialogs.shown[3].prompt, QStringLiteral("P4"));
}

TEST(ActivateWindow, BringsTheWindowUpOrSaysItIsNotRunning) {
  QTemporaryDir appFolder;
  testing_support::FakeDialogs dialogs;
  dialogs.openWindows = {QStringLiteral("CAJORA")};
  ActivateWindow(QStringLiteral("CAJORA"), appFolder.path(), dialogs);
  EXPECT_TRUE(dialogs.shown.empty());
  ActivateWindow(QStringLiteral("Cocina"), appFolder.path(), dialogs);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, QStringLiteral("Sorry, 'Cocina' is not running"));

  QFile marker(appFolder.filePath(QStringLiteral("dorvan2cashkeepernofoco.OCX")));
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  ActivateWindow(QStringLiteral("Cocina"), appFolder.path(), dialogs);
  EXPECT_EQ(dialogs.shown.size(), 1u); // switched off by the shop
}
