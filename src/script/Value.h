#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <memory>

namespace script {

class ArrayData;

// A VBScript Variant. Arrays are values: copies share storage until one side
// writes (copy on write), so assignment keeps VBScript's copy semantics cheaply.
class Value {
 public:
  enum class Type {
    Empty,
    Null,
    Boolean,
    Byte,
    Integer,
    Long,
    Single,
    Double,
    Currency,
    Date,
    String,
    Array,
    Nothing,
  };

  Value() = default;

  static Value null();
  static Value nothing();
  static Value boolean(bool value);
  static Value byte(std::uint8_t value);
  static Value integer(std::int16_t value);
  static Value longValue(std::int32_t value);
  static Value single(float value);
  static Value real(double value);
  // Currency keeps whole ten-thousandths: the amount times CurrencyScale.
  static constexpr std::int64_t CurrencyScale = 10000;
  static constexpr int CurrencyDigits = 4;
  static Value currency(std::int64_t scaled);
  // Days since 1899-12-30; the fraction is the time of day.
  static Value date(double oleDate);
  static Value string(QString value);
  static Value array(std::shared_ptr<ArrayData> data);

  Type type() const { return m_type; }
  bool isEmpty() const { return m_type == Type::Empty; }
  bool isNull() const { return m_type == Type::Null; }
  bool isString() const { return m_type == Type::String; }
  bool isArray() const { return m_type == Type::Array; }
  // Byte, Integer, Long, Single, Double, Currency (not Boolean, not Date).
  bool isNumber() const;

  bool boolean() const { return m_bool; }
  std::int64_t integral() const { return m_int; }
  double number() const { return m_double; }
  std::int64_t currencyScaled() const { return m_int; }
  double currencyAmount() const { return static_cast<double>(m_int) / CurrencyScale; }
  const QString& string() const { return m_string; }
  const ArrayData& arrayData() const { return *m_array; }
  // Gives this value its own copy of the array before a write.
  ArrayData& mutableArray();
  // Hands over the array this value holds and leaves the value Empty.
  std::shared_ptr<ArrayData> releaseArray();

  // How the host shows the value: booleans True/False, Empty and Null as "",
  // numbers as VBScript prints them with the locale's decimal separator,
  // dates in the locale's short date form with the time when there is one.
  QString toText(const QLocale& locale) const;

  QString typeName() const;
  int varType() const;

 private:
  Type m_type = Type::Empty;
  bool m_bool = false;
  std::int64_t m_int = 0;
  double m_double = 0.0;
  QString m_string;
  std::shared_ptr<ArrayData> m_array;
};

} // namespace script
