#pragma once

#include "invoice/page/PageElements.h"

#include <QString>

#include <array>
#include <optional>

namespace invoice {

// What the client entry form opens with: the invoice's four client lines, a Portuguese fourth line
// "Town (CC)" already split into the town (in `lines[3]`) and the text in the parentheses.
struct ClientEntryBoxes {
  std::array<QString, elements::ClientLines.count> lines;
  QString extra; // empty when the fourth line has no parenthesis or the run is Spanish
};

// What it hands back when the operator accepts: the lines for the first three client boxes and
// the fourth text, whose fields (town, then the country in Portuguese mode) are separated by "·|·".
struct ClientEntryAnswer {
  std::array<QString, 3> lines;
  QString fourth;
};

// How the invoice reaches the client entry form; the run supplies the form, the tests a double.
class ClientEntry {
 public:
  virtual ~ClientEntry() = default;
  // Shows the form modally; nullopt when the operator closed it without accepting.
  virtual std::optional<ClientEntryAnswer> ask(const ClientEntryBoxes& boxes) = 0;
};

} // namespace invoice
