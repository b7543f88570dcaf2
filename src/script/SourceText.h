#pragma once

#include <QByteArray>
#include <QString>

namespace script {

// Turns the bytes of a layout file into the text given to Engine::addCode:
// UTF-8 (with or without BOM) when the bytes are valid UTF-8, otherwise
// Windows-1252 as Notepad writes it; lines joined with CR LF.
class SourceText {
 public:
  static QString fromBytes(const QByteArray& bytes);
  static QString decodeWindows1252(const QByteArray& bytes);
  static QString joinLinesCrLf(const QString& text);
};

} // namespace script
