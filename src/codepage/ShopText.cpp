/*
 * Turns the bytes of hand-written shop files into text and maps single characters to and from
 * Windows-1252. DecodeShopText looks for a byte-order mark first, then tries UTF-8, and falls back
 * to Windows-1252 for the whole body. The Windows-1252 functions share one 32-entry table for
 * 0x80-0x9F, with every other byte taken as its Latin-1 value.
 */
#include "codepage/ShopText.h"

#include <QStringDecoder>

namespace codepage {

namespace {

// 0x80-0x9F, where Windows-1252 differs from Latin-1. The five bytes the code page leaves undefined
// keep their Latin-1 meaning, as Windows itself decodes them.
const char16_t HighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWith(QStringDecoder::Encoding encoding, const QByteArray& body) {
  QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
  return decoder.decode(body);
}

} // namespace

char16_t Windows1252Unit(unsigned char byte) {
  // Example: 0xE9 lies outside 0x80-0x9F and stays U+00E9, while 0x85 reads HighControls[5].
  return byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : static_cast<char16_t>(byte);
}

std::optional<unsigned char> Windows1252Byte(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
    return static_cast<unsigned char>(unit);
  }
  // A linear scan of the table: a unit found at index i gives byte 0x80 + i, and a unit not found
  // has no byte.
  for (int index = 0; index < 32; ++index) {
    if (HighControls[index] == unit) {
      return static_cast<unsigned char>(0x80 + index);
    }
  }
  return std::nullopt;
}

QString DecodeWindows1252(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    text += QChar(Windows1252Unit(static_cast<unsigned char>(c)));
  }
  return text;
}

QString DecodeShopText(const QByteArray& bytes) {
  if (bytes.startsWith("\xFF\xFE")) {
    return decodeWith(QStringDecoder::Utf16LE, bytes.mid(2));
  }
  if (bytes.startsWith("\xFE\xFF")) {
    return decodeWith(QStringDecoder::Utf16BE, bytes.mid(2));
  }
  const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(body);
  // One invalid sequence anywhere sends the whole body to Windows-1252, so a file is never decoded
  // half one way and half the other.
  return utf8.hasError() ? DecodeWindows1252(body) : text;
}

} // namespace codepage
