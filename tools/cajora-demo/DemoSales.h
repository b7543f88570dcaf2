#pragma once

#include <QSqlDatabase>
#include <QString>

#include <expected>

namespace demo {

// The demo shop's contents: settings, reference tables, clients and sales.
std::expected<void, QString> FillMainStore(QSqlDatabase& db, const QString& password);
std::expected<void, QString> FillDataStore(QSqlDatabase& db);
std::expected<void, QString> FillMasterStore(QSqlDatabase& db);
// `printsCopies`: the terminal prints the duplicate and triplicate of a Portuguese original.
std::expected<void, QString> FillProfileStore(QSqlDatabase& db, bool printsCopies = false);

// The TicketBAI demo sale as the signing program leaves it: the identifier stored with the sale,
// the text of its QR code, and where the QR picture belongs, relative to the data folder.
struct DemoTicketBai {
  QString series;
  qint64 code = 0;
  QString identifier;
  QString qrText;
  QString picturePath;
};
DemoTicketBai DemoTicketBaiSignature();

} // namespace demo
