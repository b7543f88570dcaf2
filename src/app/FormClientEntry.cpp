#include "app/FormClientEntry.h"

#include "clients/ClientEntry.h"

namespace app {

FormClientEntry FormClientEntry::onForm(const clients::ClientEntryContext& context) {
  return FormClientEntry([&context](const std::array<QString, 4>& lines) {
    return clients::RunClientEntry(lines, context);
  });
}

std::optional<invoice::ClientEntryAnswer>
FormClientEntry::ask(const invoice::ClientEntryBoxes& boxes) {
  const std::optional<clients::ClienteDevuelto> client = m_openForm(formLines(boxes));
  if (!client) {
    return std::nullopt;
  }
  return answerOf(*client);
}

std::array<QString, 4> FormClientEntry::formLines(const invoice::ClientEntryBoxes& boxes) {
  std::array<QString, 4> lines = boxes.lines;
  if (!boxes.extra.isEmpty()) {
    lines[3] += QStringLiteral(" (") + boxes.extra + QLatin1Char(')');
  }
  return lines;
}

invoice::ClientEntryAnswer FormClientEntry::answerOf(const clients::ClienteDevuelto& client) {
  // The town keeps its "·|·" and country: the invoice knows how to show them.
  return {{client.key, client.name, client.address}, client.town};
}

} // namespace app
