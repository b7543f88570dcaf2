/*
 * Builds the print button's print job from the controller's state at each call. Each call to print
 * reads the controller's environment, forms and document run afresh and packs them, with the work
 * folder and optional PDF file, into a PrintJobContext. It then runs a PrintJob keyed by the
 * sale's code. The context carries callbacks: translation chosen by the run's Portuguese flag,
 * layout files applied to the laid-out page only when LayoutFilesApplyOnPaper allows it, a sheet
 * output picked per printer target, and a step that prints the controls with the sale, currency
 * decimals and regional settings.
 */
#include "invoice/form/PrintJobPrinting.h"

#include "invoice/form/InvoiceController.h"
#include "invoice/layout/LayoutFiles.h"
#include "invoice/layout/LayoutFilesOnPaper.h"
#include "invoice/load/Sale.h"
#include "invoice/load/SaleLoadSettings.h"
#include "invoice/load/TaxBox.h"
#include "invoice/output/PdfSheetOutput.h"
#include "invoice/output/PrinterSheetOutput.h"
#include "invoice/output/SystemPrinters.h"
#include "invoice/page/InvoiceTexts.h"
#include "invoice/page/SettingsSource.h"
#include "invoice/print/PrintJobConversion.h"
#include "invoice/print/PrinterPicker.h"
#include "services/money/Conversions.h"
#include "services/store/SettingsCatalogue.h"

#include <algorithm>

#include <memory>

namespace invoice {

namespace {

int CurrencyDecimals(const SettingsSource& settings) {
  // The currency's decimal count comes from the stored setting, read at each print, and is
  // captured by value into the control-printing callback.
  return CurrencyDecimalsFromSetting(settings.read(services::settings::CurrencyDecimals));
}

} // namespace

PrintJobPrinting::PrintJobPrinting(const InvoiceController& controller, QString workFolder,
                                   std::optional<QString> pdfFile)
    : m_controller(controller), m_workFolder(std::move(workFolder)), m_pdfFile(std::move(pdfFile)) {
}

PrintJobPrinting::~PrintJobPrinting() = default;

PrintResult PrintJobPrinting::print(PageModel& page, const Sale& sale) {
  const InvoiceEnvironment& environment = m_controller.environment();
  const InvoiceForms& forms = m_controller.forms();
  // The run is copied at each print, so a change of the browsed document made with the browsing
  // buttons is seen by the next print.
  const services::RunSettings run = m_controller.documentRun();
  const bool portuguese = run.portugueseMode;
  const QString applicationFolder = environment.applicationFolder;
  PrintJobContext context{
      environment.store,
      environment.settings,
      environment.dialogs,
      run,
      applicationFolder,
      m_workFolder,
      m_pdfFile,
      [portuguese](const QString& text) { return TraducirTexto(text, portuguese); },
      forms.conversion,
      forms.printerPicker,
      LayoutFilesApplyOnPaper(portuguese)
          ? std::function<void(PageModel&)>(
                [layoutFiles = std::make_shared<JobLayoutFiles>(applicationFolder)](
                    PageModel& laidOut) { layoutFiles->apply(laidOut); })
          : std::function<void(PageModel&)>(),
      [](const PrinterTarget& target) -> std::unique_ptr<SheetOutput> {
        // A PDF target writes a file at the target's name; every other kind of target goes to the
        // system printer of that name.
        if (target.kind == PrinterTarget::Kind::Pdf) {
          return std::make_unique<PdfSheetOutput>(target.name);
        }
        return PrinterSheetOutput::toPrinter(target.name);
      },
      SystemPrinters,
      [&sale, decimals = CurrencyDecimals(environment.settings), regional = environment.regional](
          PageModel& shown) { printControls(shown, sale, decimals, regional); }};
  // The context and the job live only for this call, which keeps valid the reference to `sale`
  // held by the control-printing callback.
  return PrintJob(page, sale.Codigo, context).run();
}

} // namespace invoice
