#include "invoice/load/CertifiedYear.h"

#include <gtest/gtest.h>

using namespace invoice;

// The date box ("dd/MM/yyyy") and the store's own texts must give the same answer.
TEST(CertifiedYear, FromTwoThousandThirteenOnInEveryDateForm) {
  const struct {
    const char* text;
    bool certified;
  } cases[] = {
      {"01/01/2013", true},
      {"31/12/2012", false},
      {"2013-01-01", true},
      {"2012-12-31 23:59:59", false},
      {"2024-05-06T10:00:00", true},
      {"5/6/2024", true},
      {" 15/03/2020 ", true},
      {"", false},
      {"12:30", false},
      {"fecha", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsCertifiedYear(QString::fromLatin1(c.text)), c.certified) << c.text;
  }
}
