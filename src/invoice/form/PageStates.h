#pragma once

namespace services {
struct RunSettings;
}

namespace invoice {

class PageModel;

// The buttons and locks the page starts with, before the sale is read: the ticket button hidden;
// in the two browsing modes (archived versions, pre-tickets) a light-blue read-only page whose
// print and ticket buttons step to the next and previous document; with the TicketBAI client text
// a read-only client block and the print and close buttons stacked beside the grid.
void ApplyButtonStates(PageModel& page, const services::RunSettings& run);

} // namespace invoice
