#include "clients/NifCheck.h"

#include <gtest/gtest.h>

using namespace clients;

TEST(NifCheck, TellsMalformedPortugueseTaxpayerNumbers) {
  struct Case {
    const char* nif;
    bool correct;  // NifCorrecto
    bool rejected; // NifNoValido
  };
  const Case cases[] = {
      {"123456789", true, false}, // weighted sum 156, remainder 2, check 9
      {"123456780", false, true},
      {"999999990", true, false}, // the number tills print for a final consumer
      {"500000000", true, false}, // a check of 10 counts as 0
      {"501964843", true, false},
      {"502011378", true, false},
      {"100000002", true, false},
      {"245525447", false, true},
      {"510000000", false, true},
      {"12345678A", false, true},
      {"1234", false, true},
      {"1234567890", false, true},
      {"12345678 ", false, true},
      {"١٢٣٤٥٦٧٨٩", false, true}, // digits of another script are not digits 0–9
      {"", false, false},
      {"Consumidor Final", false, false},
      {"CONSUMIDOR FINAL", false, false},
      {"consumidor  final", false, true},
  };
  for (const Case& c : cases) {
    const QString nif = QString::fromUtf8(c.nif);
    EXPECT_EQ(NifCorrecto(nif), c.correct) << c.nif;
    EXPECT_EQ(NifNoValido(nif), c.rejected) << c.nif;
  }
}
