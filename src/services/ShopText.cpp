#include "services/ShopText.h"

#include <QStringDecoder>

namespace services {

QString DecodeShopText(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) {
    text = QString::fromLatin1(bytes);
  }
  if (text.startsWith(QChar(0xFEFF))) {
    text.remove(0, 1);
  }
  return text;
}

} // namespace services
