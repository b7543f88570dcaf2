#pragma once

#include <QString>

namespace services {
class TranslationTable;
}

namespace invoice {

// The invoice form's own Spanish–Portuguese table: its captions, questions and messages.
const services::TranslationTable& InvoiceTranslationTable();
// `text` unchanged outside Portuguese mode; in Portuguese mode its Portuguese version when the
// invoice form's table has the text whole, else `text`.
QString TraducirTexto(const QString& text, bool portugueseMode);

} // namespace invoice
