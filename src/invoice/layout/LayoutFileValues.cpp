/*
 * Converts the text a layout script prints back into booleans, numbers, twips, font sizes and
 * colours, and refuses, with a reason in the shop's language, anything that does not fit. Every
 * numeric reader goes through LayoutNumber, which tries the &H and &O forms before the locale's
 * decimal form. The whole-number, twips and font-size readers then round or narrow that number and
 * check its range.
 */
#include "invoice/layout/LayoutFileValues.h"

#include <array>
#include <cmath>
#include <limits>

namespace invoice {

namespace {

constexpr double LargestFontSize = 2160;
// Set in a value that names a system colour rather than an RGB one; the low bits are then the
// index into SystemColors.
constexpr qint64 SystemColorFlag = 0x80000000LL;
constexpr qint64 LargestRgb = 0xFFFFFF;

// The colours of a standard Windows desktop, by system colour index (0x800000nn).
constexpr std::array<QRgb, 25> SystemColors{
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
    0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
    0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1,
};

QString notANumber(const QString& text) {
  return QStringLiteral("«%1» no es un número").arg(text);
}

// "&HFF", "&O17": a 32-bit whole number; eight hex digits with the top bit set are negative,
// as the script reads them.
std::expected<double, QString> radixNumber(const QString& text, int base) {
  bool ok = false;
  // The two-character prefix is dropped before parsing: "&O17" gives 15, while "&H" alone parses
  // nothing and is refused.
  const qulonglong value = text.mid(2).toULongLong(&ok, base);
  if (!ok || text.size() <= 2 || value > 0xFFFFFFFFULL) {
    return std::unexpected(notANumber(text));
  }
  // Reading the low 32 bits as signed makes "&HFFFFFFFF" -1 and "&H80000005" -2147483643.
  const auto bits = static_cast<quint32>(value);
  return static_cast<double>(static_cast<qint32>(bits));
}

} // namespace

std::expected<bool, QString> LayoutTruth(const QString& text, const QLocale& locale) {
  if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
    return true;
  }
  // Any readable number, 1 and -1 included, gives false here; only the text "true" gives true.
  if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
      LayoutNumber(text, locale).has_value()) {
    return false;
  }
  return std::unexpected(QStringLiteral("«%1» no es True ni False").arg(text));
}

std::expected<double, QString> LayoutNumber(const QString& text, const QLocale& locale) {
  const QString trimmed = text.trimmed();
  if (trimmed.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
    return radixNumber(trimmed, 16);
  }
  if (trimmed.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
    return radixNumber(trimmed, 8);
  }
  bool ok = false;
  const double value = locale.toDouble(trimmed, &ok);
  // Non-finite results are refused, so later casts and range tests see only ordinary numbers.
  if (!ok || !std::isfinite(value)) {
    return std::unexpected(notANumber(text));
  }
  return value;
}

std::expected<qint64, QString> LayoutWholeNumber(const QString& text, const QLocale& locale,
                                                 qint64 minimum, qint64 maximum) {
  const auto number = LayoutNumber(text, locale);
  if (!number) {
    return std::unexpected(number.error());
  }
  const double rounded = std::nearbyint(*number); // the default rounding: half to even
  // The range is tested on the double before the cast, so an out-of-range value never reaches the
  // integer conversion; 2.5 gives 2 and 3.5 gives 4.
  if (rounded < static_cast<double>(minimum) || rounded > static_cast<double>(maximum)) {
    return std::unexpected(QStringLiteral("«%1» está fuera del intervalo %2 a %3")
                               .arg(text)
                               .arg(minimum)
                               .arg(maximum));
  }
  return static_cast<qint64>(rounded);
}

std::expected<int, QString> LayoutTwips(const QString& text, const QLocale& locale,
                                        bool allowNegative) {
  const auto number = LayoutNumber(text, locale);
  if (!number) {
    return std::unexpected(number.error());
  }
  // Rounding is done on the float the page holds, not on the original double.
  const float single = static_cast<float>(*number);
  if (!allowNegative && single < 0) {
    return std::unexpected(QStringLiteral("«%1»: un tamaño no puede ser negativo").arg(text));
  }
  const double rounded = std::nearbyint(static_cast<double>(single));
  if (!std::isfinite(rounded) || rounded < std::numeric_limits<int>::min() ||
      rounded > std::numeric_limits<int>::max()) {
    return std::unexpected(QStringLiteral("«%1» no cabe en la página").arg(text));
  }
  return static_cast<int>(rounded);
}

std::expected<double, QString> LayoutFontSize(const QString& text, const QLocale& locale) {
  const auto number = LayoutNumber(text, locale);
  if (!number) {
    return std::unexpected(number.error());
  }
  const float single = static_cast<float>(*number);
  // Written as !(single > 0) so that zero and negatives fail the same test; the size returned is
  // the float widened back, not the text's exact decimal.
  if (!(single > 0) || single > LargestFontSize) {
    return std::unexpected(
        QStringLiteral("«%1» no es un tamaño de letra (más de 0 y hasta %2 puntos)")
            .arg(text)
            .arg(LargestFontSize));
  }
  return static_cast<double>(single);
}

std::expected<QColor, QString> ColorFromWindowsValue(qint64 value) {
  // Only the low 32 bits count, so -2147483643, as "&H80000005" reads, becomes 0x80000005 and
  // takes system index 5.
  const qint64 bits = value & 0xFFFFFFFFLL;
  if (bits >= 0 && bits <= LargestRgb) {
    // Red is the low byte: 0x0080FF gives red 255, green 128 and blue 0.
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
  }
  const qint64 systemIndex = bits - SystemColorFlag;
  if (systemIndex >= 0 && systemIndex < static_cast<qint64>(SystemColors.size())) {
    return QColor::fromRgb(SystemColors[static_cast<std::size_t>(systemIndex)]);
  }
  return std::unexpected(QStringLiteral("%1 no es un color de Windows").arg(value));
}

} // namespace invoice
