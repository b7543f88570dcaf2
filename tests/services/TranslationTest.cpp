#include "services/text/GeneralTranslation.h"
#include "services/text/TranslationTable.h"

#include <gtest/gtest.h>

using namespace services;

TEST(Translation, ExactWholeTextMatches) {
  struct Case {
    const char* spanish;
    const char* portuguese;
  } const cases[] = {
      {"Tarifa", "Preços"},
      {"Abono", "Devolução"},
      {"LARGO", "MUITO"},
      {"Artículos", "Produtos"},
      {"Información", "Informação"},
      {"Informacion", "Informacion"},
      {"tarifa", "tarifa"},
      {"Tarifa ", "Tarifa "},
      {"TARIFA", "TARIFA"},
      {"Ene", "Jan"},
      {"Sep", "Set"},
      {"Dic", "Dez"},
      {"Mar", "Mar"},
      {"total", "total"},
      {"", ""},
      {"CAJORA", "CAJORA PT"},
      {"Centrado", "Centro"},
      {"No existe el ticket indicado.", "Não existe o ticket indicado."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TraducirGeneral(QString::fromUtf8(c.spanish), true), QString::fromUtf8(c.portuguese))
        << c.spanish;
    EXPECT_EQ(TraducirGeneral(QString::fromUtf8(c.spanish), false), QString::fromUtf8(c.spanish));
  }
}

TEST(Translation, EveryRowOfTheGeneralTableCanBeReached) {
  // Keys match whole texts: a key with stray blanks never matches a caption, and a row whose key
  // an earlier row already holds is never used.
  const TranslationTable& table = GeneralTranslationTable();
  ASSERT_FALSE(table.rows().empty());
  for (const auto& [spanish, portuguese] : table.rows()) {
    EXPECT_EQ(spanish, spanish.trimmed()) << spanish.toStdString();
    EXPECT_FALSE(spanish.isEmpty());
    EXPECT_EQ(table.translate(spanish), portuguese.isEmpty() ? spanish : portuguese)
        << spanish.toStdString();
  }
}

TEST(Translation, FirstKeyWinsAndEmptyTranslationsFallBack) {
  const TranslationTable table({{QStringLiteral("a"), QStringLiteral("first")},
                                {QStringLiteral("a"), QStringLiteral("second")},
                                {QStringLiteral("b"), QString()}});
  EXPECT_EQ(table.translate(QStringLiteral("a")), QStringLiteral("first"));
  EXPECT_EQ(table.translate(QStringLiteral("b")), QStringLiteral("b"));
  EXPECT_EQ(table.translate(QStringLiteral("a"), false), QStringLiteral("a"));
}
