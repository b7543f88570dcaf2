#pragma once

// The identifier the signature shows is read by ReadTicketBaiIdentifier.
#include "invoice/load/SaleStore.h"

#include <QString>

namespace services {
class Dialogs;
class StoreConnection;
} // namespace services

namespace invoice {

class PageModel;
class SettingsSource;

// Shows a TicketBAI sale's signature on the page: the identifier in `lblFirma` and the QR picture
// in `picBitmapQR`. A sale without its identifier or its picture may only go out as a provisional
// copy, and only when the operator agrees.
class TicketBaiSignature {
 public:
  TicketBaiSignature(PageModel& page, const SettingsSource& settings, services::Dialogs& dialogs,
                     QString dataFolder, bool portugueseMode);

  // `identifier` is the sale's `TicketBai1` (empty: not signed). False when the operator refuses
  // the provisional copy, which closes the invoice.
  bool show(const QString& identifier);

 private:
  bool loadQrPicture();
  bool askForProvisionalCopy(const QString& question);
  QString translated(const QString& text) const;

  PageModel& m_page;
  const SettingsSource& m_settings;
  services::Dialogs& m_dialogs;
  QString m_dataFolder;
  bool m_portugueseMode;
};

} // namespace invoice
