#include "app/InvoiceStandIn.h"

#include "services/Dialogs.h"
#include "services/store/SaleLookup.h"
#include "services/store/Store.h"
#include "services/text/GeneralTranslation.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace app {

InvoiceStandIn::InvoiceStandIn(const services::Store& store, const services::RunSettings& run,
                               services::Dialogs& dialogs)
    : m_store(store), m_run(run), m_dialogs(dialogs) {}

ExitCode InvoiceStandIn::loadSale() {
  if (m_run.keyMode != QStringLiteral("1") && m_run.keyMode != QStringLiteral("4")) {
    return ExitCode::Ok; // other key modes name no sale and show an empty page
  }
  const auto code = services::wholeNumber(m_run.saleCode);
  const auto found =
      code ? services::SaleExists(m_store.principal(), *code) : std::expected<bool, QString>(false);
  if (!found) {
    m_dialogs.message(services::MessageKind::Critical, QString(),
                      services::TraducirGeneral(QStringLiteral("No se pudo leer la venta."),
                                                m_run.portugueseMode) +
                          QStringLiteral("\r\n\r\n") + found.error());
    return ExitCode::StoreUnavailable;
  }
  if (!*found) {
    m_dialogs.message(services::MessageKind::Information, QString(),
                      services::TraducirGeneral(QStringLiteral("No existe el ticket indicado."),
                                                m_run.portugueseMode));
    return ExitCode::Failure;
  }
  return ExitCode::Ok;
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
