#include "script/SourceText.h"

#include <QStringDecoder>

namespace script {

namespace {

// 0x80-0x9F are where Windows-1252 differs from Latin-1.
const char16_t HighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString SourceText::decodeWindows1252(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text += QChar(byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80]
                                              : static_cast<char16_t>(byte));
  }
  return text;
}

QString SourceText::joinLinesCrLf(const QString& text) {
  QString result;
  result.reserve(text.size() + text.size() / 16);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\r')) {
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
        ++i;
      }
      result += QStringLiteral("\r\n");
    } else if (c == QLatin1Char('\n')) {
      result += QStringLiteral("\r\n");
    } else {
      result += c;
    }
  }
  return result;
}

QString SourceText::fromBytes(const QByteArray& bytes) {
  QByteArray body = bytes;
  if (body.startsWith("\xEF\xBB\xBF")) {
    body.remove(0, 3);
  }
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(body);
  if (utf8.hasError()) {
    text = decodeWindows1252(body);
  }
  return joinLinesCrLf(text);
}

} // namespace script
