#pragma once

#include "clients/ClienteDevuelto.h"
#include "invoice/form/ClientEntry.h"

#include <array>
#include <functional>

namespace clients {
struct ClientEntryContext;
}

namespace app {

// The invoice's client button reaches the touch client entry form through here: the invoice's
// boxes become the form's four lines, the form's answer becomes the invoice's.
class FormClientEntry : public invoice::ClientEntry {
 public:
  // Opens the form on four lines; nothing when it was closed without accepting.
  using OpenForm =
      std::function<std::optional<clients::ClienteDevuelto>(const std::array<QString, 4>&)>;

  explicit FormClientEntry(OpenForm openForm) : m_openForm(std::move(openForm)) {}
  // The real form; `context` must outlive this object.
  static FormClientEntry onForm(const clients::ClientEntryContext& context);

  std::optional<invoice::ClientEntryAnswer> ask(const invoice::ClientEntryBoxes& boxes) override;

  // The form reads a Portuguese fourth line "Town (CC)" whole, so the parenthesis goes back on.
  static std::array<QString, 4> formLines(const invoice::ClientEntryBoxes& boxes);
  static invoice::ClientEntryAnswer answerOf(const clients::ClienteDevuelto& client);

 private:
  OpenForm m_openForm;
};

} // namespace app
