#pragma once

#include "invoice/form/ClientEntry.h"
#include "invoice/page/PageModel.h"

#include <QString>

namespace services {
class Dialogs;
} // namespace services

namespace invoice {

class SettingsSource;

// What pressing the client button came to.
enum class ClientButtonOutcome {
  Refused,   // the shop forbids changing the client of a sale: the operator was told so
  Cancelled, // the client entry form was closed without accepting; the boxes are unchanged
  Accepted,  // the client boxes hold the form's answer
};

// The client button `cmdConsultaCliente`: hands the invoice's client boxes to the client entry
// form and puts its answer back. A Portuguese fourth line "Town (CC)" travels as two texts and
// comes back as one.
class ClientButton {
 public:
  ClientButton(const SettingsSource& settings, services::Dialogs& dialogs, ClientEntry& entry,
               bool portugueseMode);

  // After anything but Refused the window gives the focus to the first client box.
  ClientButtonOutcome press(PageModel& page);

  // The fourth text of the last accepted answer, as the form gave it (empty until one); the recall
  // of a client by name reads it.
  const QString& lastFourthAnswer() const { return m_lastFourthAnswer; }

 private:
  ClientEntryBoxes boxesOf(const PageModel& page) const;
  QString fourthLineOf(const QString& fourthAnswer) const;

  const SettingsSource& m_settings;
  services::Dialogs& m_dialogs;
  ClientEntry& m_entry;
  bool m_portugueseMode;
  QString m_lastFourthAnswer;
};

} // namespace invoice
