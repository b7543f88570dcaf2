#include "services/ActivateWindow.h"
#include "support/FakeDialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace services;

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
