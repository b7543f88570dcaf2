#include "app/InvoiceStandIn.h"

#include "services/Dialogs.h"
#include "services/text/GeneralTranslation.h"
#include "services/store/Store.h"

#include <QDialog>
#include <QLabel>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace app {

InvoiceStandIn::InvoiceStandIn(const services::Store& store, const services::RunSettings& run,
                               services::Dialogs& dialogs)
    : m_store(store), m_run(run), m_dialogs(dialogs) {}

bool InvoiceStandIn::loadSale() {
  if (m_run.keyMode != QStringLiteral("1") && m_run.keyMode != QStringLiteral("4")) {
    return false; // other key modes name no sale
  }
  const auto code = services::wholeNumber(m_run.saleCode);
  bool found = false;
  if (code) {
    QSqlQuery query(m_store.principal().database());
    query.prepare(QStringLiteral("SELECT Codigo FROM Facturas WHERE Codigo = ?"));
    query.addBindValue(*code);
    found = query.exec() && query.next();
  }
  if (!found) {
    m_dialogs.message(services::MessageKind::Information, QString(),
                      services::TraducirGeneral(QStringLiteral("No existe el ticket indicado."),
                                                m_run.portugueseMode));
  }
  return found;
}

void InvoiceStandIn::showWindow() {
  QDialog window;
  window.setObjectName(QStringLiteral("frmFacturaVentaMostrador"));
  window.setWindowTitle(QStringLiteral("CAJORA A4A5"));
  auto* layout = new QVBoxLayout(&window);
  auto* code = new QLabel(m_run.saleCode, &window);
  code->setObjectName(QStringLiteral("txtCodigo"));
  QFont font = code->font();
  font.setPointSize(28);
  code->setFont(font);
  layout->addWidget(code);
  window.resize(480, 200);
  window.exec();
}

} // namespace app
