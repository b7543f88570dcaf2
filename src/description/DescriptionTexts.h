#pragma once

#include <QString>

namespace description {

// The form's own Portuguese texts (its keys, captions and the messages of the kitchen note it
// shares with the point-of-sale program); outside Portuguese mode the text comes back unchanged.
QString TranslateDescriptionText(const QString& text, bool portugueseMode);

} // namespace description
