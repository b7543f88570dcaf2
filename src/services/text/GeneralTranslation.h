#pragma once

#include <QString>

namespace services {

class TranslationTable;

// The shared Spanish–Portuguese table of texts the forms have in common.
const TranslationTable& GeneralTranslationTable();
// The Portuguese text of `text`, or `text` itself when the table has none.
QString TablaTraduccion(const QString& text);
// `text` unchanged in Spanish mode, translated in Portuguese mode.
QString TraducirGeneral(const QString& text, bool portugueseMode);

} // namespace services
