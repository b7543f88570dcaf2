#include "services/money/Conversions.h"

#include <gtest/gtest.h>

using namespace services;

namespace {

const RegionalSettings Spanish{QLocale(QStringLiteral("es_ES"))};
const RegionalSettings English{QLocale(QStringLiteral("en_US"))};

Money money(double value) {
  return Money::fromDouble(value).value();
}

} // namespace

TEST(Conversions, NullTolerantReads) {
  EXPECT_EQ(NzText(QVariant()), QString());
  EXPECT_EQ(NzText(QVariant(QMetaType::fromType<QString>()), QStringLiteral("x")),
            QStringLiteral("x"));
  EXPECT_EQ(NzText(12), QStringLiteral("12"));
  EXPECT_EQ(NzCurrency(QStringLiteral("12,5"), Spanish), money(12.5));
  EXPECT_EQ(NzCurrency(QStringLiteral("12.5"), English), money(12.5));
  EXPECT_EQ(NzCurrency(QStringLiteral("abc"), English), Money());
  EXPECT_EQ(NzCurrency(QVariant(), English), Money());
  EXPECT_EQ(NzCurrency(3.25, Spanish), money(3.25));
  EXPECT_EQ(NullToZero(QVariant()).toInt(), 0);
  EXPECT_EQ(NullToZero(QStringLiteral("a")).toString(), QStringLiteral("a"));
  EXPECT_EQ(MaxValue(3, 10).toInt(), 10);
  EXPECT_EQ(MaxValue(10, 3).toInt(), 10);
}

TEST(Conversions, ConvertValueToCurrencyCleansTheText) {
  struct Case {
    const char* text;
    const RegionalSettings* regional;
    double expected;
  } const cases[] = {
      {"1.234,56 €", &Spanish, 1234.56}, {"--5", &Spanish, -5},
      {"$1,234.56", &English, 1234.56},  {"12,3,4", &Spanish, 12.34},
      {"-1.000", &Spanish, -1000},       {"5-", &English, -5},
  };
  for (const Case& c : cases) {
    const QVariant converted =
        ConvertValue(QString::fromUtf8(c.text), ColumnType::Currency, 0, *c.regional);
    ASSERT_TRUE(converted.canConvert<Money>()) << c.text;
    EXPECT_EQ(converted.value<Money>(), money(c.expected)) << c.text;
  }
  EXPECT_EQ(ConvertValue(QStringLiteral("€"), ColumnType::Currency, -1, Spanish).toInt(), -1);
}

TEST(Conversions, ConvertValueFallsBackWhenTheValueDoesNotFit) {
  struct Case {
    QVariant value;
    int type;
    QVariant expected;
  } const cases[] = {
      {QStringLiteral("300"), 2, -1},        {QStringLiteral("255"), 2, 255},
      {QStringLiteral("12"), 3, 12},         {QStringLiteral("2.5"), 3, 2},
      {QStringLiteral("3.5"), 3, 4},         {QStringLiteral("abc"), 3, -1},
      {QStringLiteral("3000000000"), 3, -1}, {QStringLiteral("1.5"), 5, 1.5},
      {QStringLiteral("True"), 11, true},    {0, 11, false},
      {QStringLiteral("x"), 200, -1},        {QVariant(), 3, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertValue(c.value, c.type, -1, English), c.expected)
        << c.value.toString().toStdString() << " as " << c.type;
  }
}

TEST(Conversions, PointDecimalOnlyForNumbers) {
  EXPECT_EQ(PointDecimal(QStringLiteral("12,5"), Spanish), QStringLiteral("12.5"));
  EXPECT_EQ(PointDecimal(QStringLiteral("12.5"), English), QStringLiteral("12.5"));
  EXPECT_EQ(PointDecimal(QStringLiteral("12a"), Spanish), QString());
}
