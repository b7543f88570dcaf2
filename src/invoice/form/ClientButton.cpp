#include "invoice/form/ClientButton.h"

#include "invoice/page/InvoiceTexts.h"
#include "invoice/page/PageElements.h"
#include "invoice/page/SettingsSource.h"
#include "invoice/print/ClientSaving.h"

#include "services/Dialogs.h"
#include "services/store/SettingsCatalogue.h"

namespace invoice {

namespace {

// How the client entry form separates the town from the country in its fourth text.
const QString FourthAnswerSeparator = QStringLiteral("·|·");

QString& ClientBox(PageModel& page, int row) {
  return page.at(elements::ClientLines(row)).text;
}

} // namespace

ClientButton::ClientButton(const SettingsSource& settings, services::Dialogs& dialogs,
                           ClientEntry& entry, bool portugueseMode)
    : m_settings(settings), m_dialogs(dialogs), m_entry(entry), m_portugueseMode(portugueseMode) {}

ClientButtonOutcome ClientButton::press(PageModel& page) {
  if (m_settings.read(services::settings::ClientChangeForbidden) == QStringLiteral("S")) {
    m_dialogs.message(services::MessageKind::Critical,
                      TraducirTexto(QStringLiteral("A4/A5"), m_portugueseMode),
                      TraducirTexto(QStringLiteral("No se puede alterar una venta ya grabada."),
                                    m_portugueseMode));
    return ClientButtonOutcome::Refused;
  }
  const std::optional<ClientEntryAnswer> answer = m_entry.ask(boxesOf(page));
  if (!answer) {
    return ClientButtonOutcome::Cancelled;
  }
  for (int row = 0; row < elements::ClientLines.count - 1; ++row) {
    ClientBox(page, row) = answer->lines.at(static_cast<std::size_t>(row));
  }
  ClientBox(page, elements::ClientLines.count - 1) = fourthLineOf(answer->fourth);
  m_lastFourthAnswer = answer->fourth;
  return ClientButtonOutcome::Accepted;
}

ClientEntryBoxes ClientButton::boxesOf(const PageModel& page) const {
  ClientEntryBoxes boxes;
  for (int row = 0; row < elements::ClientLines.count; ++row) {
    boxes.lines.at(static_cast<std::size_t>(row)) = page.at(elements::ClientLines(row)).text;
  }
  if (m_portugueseMode) {
    // Both parts trimmed, as the client saving splits them: an untrimmed town would gain a blank
    // before the parenthesis each time the client goes through the form and back.
    if (const auto split = SplitClientFourthLine(boxes.lines[3])) {
      boxes.lines[3] = split->fourth;
      boxes.extra = split->fifth;
    }
  }
  return boxes;
}

QString ClientButton::fourthLineOf(const QString& fourthAnswer) const {
  if (!m_portugueseMode) {
    return fourthAnswer;
  }
  const QStringList fields = fourthAnswer.split(FourthAnswerSeparator);
  const QString town = fields.value(0);
  const QString country = fields.value(1);
  return country.isEmpty() ? town : town + QStringLiteral(" (") + country + QLatin1Char(')');
}

} // namespace invoice
