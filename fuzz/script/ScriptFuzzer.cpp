// libFuzzer entry: treat the input as a layout file, add it twice as the
// application does for two printings, and read every variable back as text.
// Bytes after a NUL are evaluated as a host expression.

#include "script/Engine.h"
#include "script/SourceText.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>

#include <cstddef>
#include <cstdint>

namespace {

const QLocale& pickLocale(std::uint8_t selector) {
  static const QLocale locales[] = {
      QLocale::c(),
      QLocale(QLocale::English, QLocale::UnitedStates),
      QLocale(QLocale::Spanish, QLocale::Spain),
      QLocale(QLocale::German, QLocale::Germany),
  };
  return locales[selector % 4];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 16384) {
    return 0;
  }
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const qsizetype split = bytes.indexOf('\0');
  const QByteArray codeBytes = split < 0 ? bytes : bytes.left(split);
  const QByteArray expressionBytes = split < 0 ? QByteArray() : bytes.mid(split + 1);

  script::Engine engine;
  const QLocale& locale = pickLocale(data[0]);
  engine.setLocale(locale);
  engine.setClock([] { return QDateTime(QDate(2024, 3, 15), QTime(14, 30, 45)); });
  script::Limits limits;
  // Small bounds keep each input fast; the code paths are the same as with the defaults.
  limits.maxStatements = 20'000;
  limits.maxStringLength = 1 << 16;
  limits.maxArrayElements = 1 << 14;
  engine.setLimits(limits);

  const QString code = script::SourceText::fromBytes(codeBytes);
  for (int printing = 0; printing < 2; ++printing) {
    if (!engine.addCode(code)) {
      break;
    }
  }
  for (const QString& name : engine.variableNames()) {
    if (const auto value = engine.evaluate(name)) {
      value->toText(locale);
    }
  }
  if (!expressionBytes.isEmpty()) {
    if (const auto value = engine.evaluate(QString::fromUtf8(expressionBytes))) {
      value->toText(locale);
    }
  }
  return 0;
}
