#pragma once

#include <QByteArray>
#include <QString>

namespace script {

// Turns the bytes of a layout file into the text given to Engine::addCode:
// decoded as every hand-written shop file is (codepage::DecodeShopText), lines
// joined with CR LF.
class SourceText {
 public:
  static QString fromBytes(const QByteArray& bytes);
  static QString joinLinesCrLf(const QString& text);
};

} // namespace script
