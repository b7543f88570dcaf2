#include "services/store/StoreError.h"

#include <gtest/gtest.h>

using namespace services;

TEST(StoreError, OnlyThePasswordFieldIsMasked) {
  struct Case {
    const char* message;
    const char* expected;
  } const cases[] = {
      // Short passwords are letters of ordinary words: those stay as they are.
      {"Unable to connect to data source", "Unable to connect to data source"},
      {"Login failed for user 'sa'. abc", "Login failed for user 'sa'. abc"},
      // A driver that echoes the connection text loses the value of its PWD field only.
      {"bad text UID=sa;PWD=abc;Server=x", "bad text UID=sa;PWD=***;Server=x"},
      {"UID=sa;pwd = {a}};b};Server=x", "UID=sa;pwd = ***;Server=x"},
      {"ends with PWD=a", "ends with PWD=***"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithoutPasswordField(QString::fromUtf8(c.message)), QString::fromUtf8(c.expected))
        << c.message;
  }
}
