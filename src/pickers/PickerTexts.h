#pragma once

#include <QString>

namespace services {
class TranslationTable;
}

namespace pickers {

// The picker's own Spanish–Portuguese table.
const services::TranslationTable& PickerTranslationTable();
// `text` unchanged outside Portuguese mode; its Portuguese version (or itself) in Portuguese mode.
QString TranslatePickerText(const QString& text, bool portugueseMode);

} // namespace pickers
