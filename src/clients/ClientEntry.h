#pragma once

#include "clients/ClientEntryController.h"
#include "clients/ClienteDevuelto.h"

#include <array>
#include <optional>

class QWidget;

namespace clients {

// Opens the client entry form on the invoice's four client lines and waits for the operator.
// Accepted (the accept button, Escape, Alt+A): the four texts for the invoice. Closed from the
// window frame: nothing, and the invoice keeps its lines.
std::optional<ClienteDevuelto> RunClientEntry(const std::array<QString, 4>& invoiceLines,
                                              const ClientEntryContext& context,
                                              QWidget* parent = nullptr);

} // namespace clients
