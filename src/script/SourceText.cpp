#include "script/SourceText.h"

#include "codepage/ShopText.h"

namespace script {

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
  return joinLinesCrLf(codepage::DecodeShopText(bytes));
}

} // namespace script
