/*
 * Builds the read-only client information pages from one row of Clientes, picked by its Libre1
 * column, and tracks which page the form shows. ReadOfPage gives each page's title and the
 * comma-separated columns to select. BodyOfPage formats that row by column position in the same
 * order. The paging methods move m_page and refresh m_text through show.
 */
#include "clients/ClientDetailsPages.h"

#include "services/money/Conversions.h"
#include "services/store/BoundQuery.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

namespace clients {

namespace {

// Pages join their lines with CR LF, and showGifts splits the shown text on the same separator to
// find the title.
const QString LineBreak = QStringLiteral("\r\n");

struct PageRead {
  QString title;
  QString columns;
};

// Any page number outside 1 to 4, including 0 and numbers above 5, reads as the loyalty page.
PageRead ReadOfPage(int page) {
  switch (page) {
  case 1:
    return {QStringLiteral("Observaciones"), QStringLiteral("Observaciones")};
  case 2:
    return {QStringLiteral("Datos dirección"),
            QStringLiteral("Dirección,Población,CP,Provincia,Teléfono,Fax")};
  case 3:
    return {QStringLiteral("Datos bancarios"),
            QStringLiteral("BancoNombre,CCCBanco,CCCAgencia,CCCControl,CCCCuenta,BancoAgencia")};
  case 4:
    return {QStringLiteral("Datos Internet"), QStringLiteral("Denominación,email")};
  default:
    return {QStringLiteral("Datos fidelización"), QStringLiteral("FechaInicioFidelizacion")};
  }
}

QString LoyaltyStart(const QVariant& value) {
  if (value.isNull()) {
    return {};
  }
  // A stored date or date-time converts directly. Otherwise the first ten characters of the text
  // are tried as an ISO date, so "2021-03-04 10:00" gives 04/03/2021. Text that still fails is
  // shown as it stands.
  QDate date = value.toDate();
  if (!date.isValid()) {
    date = QDate::fromString(value.toString().left(10), Qt::ISODate);
  }
  const QString shown =
      date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : services::NzText(value);
  return QStringLiteral("Inicio: ") + shown;
}

QString BodyOfPage(int page, const QSqlQuery& row) {
  // Column indexes follow the order of the names in ReadOfPage. For page 2, column 0 is the
  // address, 2 the postal code and 1 the town, so the second line reads "CP - Población".
  const auto text = [&row](int column) { return services::NzText(row.value(column)); };
  switch (page) {
  case 1:
    return text(0);
  case 2:
    return text(0) + LineBreak + text(2) + QStringLiteral(" - ") + text(1) + LineBreak + text(3) +
           LineBreak + QStringLiteral("Teléfono: ") + text(4) + QStringLiteral(" - Fax: ") +
           text(5);
  case 3:
    return text(0) + LineBreak + text(1) + QLatin1Char(' ') + text(2) + QLatin1Char(' ') + text(3) +
           QLatin1Char(' ') + text(4) + LineBreak + text(5);
  case 4:
    return text(0) + LineBreak + LineBreak + text(1);
  default:
    // No points source is read by this program: the points stay blank.
    return LoyaltyStart(row.value(0)) + LineBreak + LineBreak + QStringLiteral("Puntos: ");
  }
}

} // namespace

QString ClientDetailsPages::pageText(int page, const QString& key) const {
  const PageRead read = ReadOfPage(page);
  QString text = read.title;
  auto row = services::RunBoundQuery(m_data,
                                     QStringLiteral("SELECT ") + read.columns +
                                         QStringLiteral(" FROM Clientes WHERE Libre1=?"),
                                     {key});
  // With no row for the key only the title remains, so an unknown client still gets a page with
  // its heading.
  if (row && row->next()) {
    text += LineBreak + LineBreak + BodyOfPage(page, *row);
  }
  return text;
}

void ClientDetailsPages::show(int page, const QString& key) {
  m_showsPage = true;
  m_text = pageText(page, key);
}

void ClientDetailsPages::forward(const QString& key) {
  ++m_page;
  if (m_page >= 1 && m_page <= LastPage) {
    show(m_page, key);
  }
}

void ClientDetailsPages::back(const QString& key) {
  m_giftsVisible = false;
  --m_page;
  // Stepping back to 0 hides the page and brings the client boxes back. Stepping below 0 only
  // lowers the count.
  if (m_page == 0) {
    m_showsPage = false;
    m_text.clear();
  } else if (m_page >= 1 && m_page <= LastPage - 1) {
    show(m_page, key);
  }
}

void ClientDetailsPages::loyalty(const QString& key) {
  // Jumps straight to the last page from any count, including a count that had gone past it.
  m_page = LastPage;
  show(m_page, key);
}

void ClientDetailsPages::showGifts() {
  // The gifts panel opens only when the first line of the shown text equals the loyalty title,
  // that is, while the loyalty page is on screen.
  if (m_showsPage && m_text.section(LineBreak, 0, 0) == ReadOfPage(LastPage).title) {
    m_giftsVisible = true;
  }
}

} // namespace clients
