#pragma once

#include <QString>

namespace invoice {

class PageModel;

// Portuguese documents from this year on carry the certified numbering of the point-of-sale
// program; older ones are converted before they are printed.
inline constexpr int FirstCertifiedYear = 2013;

// True when a date text names a certified year. The text is the page's date box ("dd/MM/yyyy")
// or a date as the store gives it; a text that holds no date is not certified.
bool IsCertifiedYear(const QString& dateText);

// True when the page's date box names a certified year.
bool ShowsCertifiedYear(const PageModel& page);

} // namespace invoice
