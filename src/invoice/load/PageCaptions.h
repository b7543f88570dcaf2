#pragma once

namespace invoice {

class PageModel;
class SettingsSource;

// The page's fixed captions, in Portuguese in Portuguese mode, then the shop's own captions from
// the settings, which are shown as the shop wrote them (never translated). Also sets the currency
// abbreviation after the change amount.
void ApplyCaptions(PageModel& page, const SettingsSource& settings, bool portugueseMode);

} // namespace invoice
