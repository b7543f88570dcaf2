#pragma once

#include <QString>

namespace startup {

// The start-up sequence's own texts and their Portuguese versions.
QString TranslateStartupText(const QString& text, bool portugueseMode);

} // namespace startup
