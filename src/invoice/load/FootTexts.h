#pragma once

#include "services/money/RegionalSettings.h"

#include <QString>

#include <functional>

namespace invoice {

class PageModel;
class SettingsSource;
struct Sale;

// How the shop wants the foot of the page written.
struct FootTextOptions {
  bool paymentText = false; // the shop's cFPA4A5.ocx asks for the payment at the foot
  int currencyDecimals = 2;
  services::RegionalSettings regional = services::RegionalSettings();
};

// The name of a payment code in the shop's payment table (empty when unknown).
using PaymentNameLookup = std::function<QString(const QString& code)>;

// The texts at the foot of the page: payment details (and the payment itself when the shop asks
// for it), the two closing texts, the Portuguese certification line and the copy line of documents
// issued elsewhere.
void ApplyFootTexts(PageModel& page, const Sale& sale, const FootTextOptions& options,
                    const SettingsSource& settings, const PaymentNameLookup& paymentName);

// The client and company blocks print bold unless the shop set "N" for them.
void ApplyBoldBlocks(PageModel& page, const SettingsSource& settings);

} // namespace invoice
