#pragma once

#include <QString>

namespace startup {

// The start-up sequence's own texts and their Portuguese versions.
QString TranslateStartupText(const QString& text, bool portugueseMode);

// The former name, kept only until the application's run calls the one above.
inline QString TraducirTexto(const QString& text, bool portugueseMode) {
  return TranslateStartupText(text, portugueseMode);
}

} // namespace startup
