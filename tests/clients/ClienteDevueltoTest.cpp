/*
 * Checks how ClienteDevuelto::fromBoxes cuts the texts to 30 characters and joins town and country
 * only in Portuguese mode.
 */
#include "clients/ClienteDevuelto.h"

#include <gtest/gtest.h>

using namespace clients;

TEST(ClienteDevuelto, CutsEachTextTo30AndJoinsTheCountryInPortugueseMode) {
  const QString long40 = QStringLiteral("0123456789abcdefghijABCDEFGHIJklmnopqrst");
  const QString cut30 = long40.left(30);
  // In Spanish mode each text is cut to its first 30 characters and the "ES" country is dropped.
  const ClienteDevuelto spanish = ClienteDevuelto::fromBoxes(
      long40, long40, QStringLiteral("Calle"), long40, QStringLiteral("ES"), false);
  EXPECT_EQ(spanish, (ClienteDevuelto{cut30, cut30, QStringLiteral("Calle"), cut30}));

  const ClienteDevuelto portuguese = ClienteDevuelto::fromBoxes(
      QStringLiteral("123456789"), QStringLiteral("Maria"), QString(), long40, long40, true);
  EXPECT_EQ(portuguese.town, cut30 + QStringLiteral("·|·") + cut30);
  EXPECT_EQ(portuguese.address, QString());

  // Even with an empty country, the separator is still appended to the town.
  const ClienteDevuelto noCountry = ClienteDevuelto::fromBoxes(
      QString(), QString(), QString(), QStringLiteral("Porto"), QString(), true);
  EXPECT_EQ(noCountry.town, QStringLiteral("Porto·|·"));
}
