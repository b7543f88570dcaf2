/*
 * Runs the print button's job over the page model. In the browsing modes the job only steps to the
 * next document. Otherwise it checks the sale key and, on Portuguese runs, the client line; it
 * then chooses the paper, converts the document, prepares the page for paper, picks the printer
 * and prints the sheets. Only after the sheets are out does writeBack mark the sale printed in one
 * transaction and then save the client record on its own. A cancelled printer choice or a failed
 * print calls printingFailed, so a claimed original is given back.
 */
#include "invoice/print/PrintJob.h"

#include "invoice/load/CertifiedYear.h"
#include "invoice/load/SaleHeaderPage.h"
#include "invoice/load/SaleStore.h"
#include "invoice/page/PageElements.h"
#include "invoice/page/PageModel.h"
#include "invoice/page/SettingsSource.h"
#include "invoice/print/BrowsedDocuments.h"
#include "invoice/print/ClientSaving.h"
#include "invoice/print/PrintJobConversion.h"
#include "invoice/print/PrintJobPreparation.h"
#include "invoice/print/PrintJobSheets.h"
#include "invoice/print/PrinterPicker.h"
#include "invoice/print/SaleWrites.h"
#include "invoice/render/LogoSettings.h"
#include "invoice/render/PageFrames.h"
#include "services/Dialogs.h"
#include "services/FileLookup.h"
#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"
#include "services/store/SqlLiterals.h"
#include "services/store/Store.h"
#include "services/store/TransactionGuard.h"
#include "services/text/TextFields.h"

namespace invoice {

namespace settings = services::settings;
using services::MessageKind;

namespace {

const QString PrintingTitle = QStringLiteral("Impresión");
QString TextOf(const PageModel& page, const QString& name) {
  const PageElement* element = page.find(name);
  return element == nullptr ? QString() : element->text;
}

// Portuguese documents of a certified year carry their certified number; older ones are
// converted before printing.
PrintResult Result(PrintOutcome outcome, qint64 nextNumber = 0) {
  // Every other field keeps its default; nextNumber is set only by the ShowNext results of
  // nextMode.
  PrintResult result;
  result.outcome = outcome;
  result.nextNumber = nextNumber;
  return result;
}

// The four texts a conversion overwrites, saved so they can be put back.
struct KeptTexts {
  QString title;
  QString code;
  QString date;
  QString time;
};

KeptTexts Keep(const PageModel& page) {
  return {TextOf(page, elements::Title), TextOf(page, elements::Code), TextOf(page, elements::Date),
          TextOf(page, elements::Time)};
}

void Restore(PageModel& page, const KeptTexts& kept) {
  const std::pair<QString, QString> texts[] = {{elements::Title, kept.title},
                                               {elements::Code, kept.code},
                                               {elements::Date, kept.date},
                                               {elements::Time, kept.time}};
  for (const auto& [name, text] : texts) {
    // Elements the page lacks are skipped, as the conversion skips them.
    if (PageElement* element = page.find(name)) {
      element->text = text;
    }
  }
}

} // namespace

PrintJob::PrintJob(PageModel& page, QString saleKey, PrintJobContext context)
    : m_page(page), m_saleKey(std::move(saleKey)), m_context(std::move(context)) {}

QString PrintJob::translated(const QString& text) const {
  // Without a translator, the Spanish text is shown as written.
  return m_context.translate ? m_context.translate(text) : text;
}

bool PrintJob::isOn(const services::Setting& setting) const {
  // A setting counts as on only when it reads exactly "S"; any other value, empty included, is
  // off.
  return m_context.settings.read(setting) == QStringLiteral("S");
}

bool PrintJob::hasMarker(const QString& fileName) const {
  return services::MarkerFileExists(m_context.applicationFolder, fileName);
}

SheetFormat PrintJob::ChoosePaper(const SettingsSource& settings, services::Dialogs& dialogs,
                                  const std::function<QString(const QString&)>& translate) {
  const auto on = [&settings](const services::Setting& setting) {
    return settings.read(setting) == QStringLiteral("S");
  };
  const auto ask = [&](const char* prompt) {
    return dialogs.question(translate(PrintingTitle), translate(QString::fromUtf8(prompt)));
  };
  // A4 wins over A5 when both settings are on; with neither, the operator is asked and yes means
  // A4. Orientation follows the same order, portrait before landscape, but A4 skips it.
  SheetFormat format;
  if (on(settings::PrintOnA4)) {
    format.size = PaperSize::A4;
  } else if (on(settings::PrintOnA5)) {
    format.size = PaperSize::A5;
  } else {
    format.size = ask("¿Imprimir en tamaño A4? En otro caso, se imprime en A5.") ? PaperSize::A4
                                                                                 : PaperSize::A5;
  }
  if (format.size == PaperSize::A4) {
    format.orientation = PaperOrientation::Portrait; // A4 is always portrait
  } else if (on(settings::PrintPortrait)) {
    format.orientation = PaperOrientation::Portrait;
  } else if (on(settings::PrintLandscape)) {
    format.orientation = PaperOrientation::Landscape;
  } else {
    format.orientation = ask("¿Imprimir en vertical? En otro caso, se imprime en horizontal.")
                             ? PaperOrientation::Portrait
                             : PaperOrientation::Landscape;
  }
  return format;
}

PrintResult PrintJob::run() {
  // The navigation buttons are hidden first, even when the job only steps to the next document.
  HideNavigationButtons(m_page);
  // A button reading ">>>" makes the job a step to the next document, and nothing is printed.
  if (const auto next = nextMode()) {
    return *next;
  }
  // A page the command line filled with no sale (a key mode that loads none) has nothing to print.
  if (m_saleKey.trimmed().isEmpty()) {
    m_context.dialogs.message(MessageKind::Critical, translated(QStringLiteral("A4/A5")),
                              translated(QStringLiteral("No hay ninguna venta que imprimir.")));
    return Result(PrintOutcome::Failed);
  }
  // The key must be a whole number; m_key then serves every store read and write below.
  const auto key = services::wholeNumber(m_saleKey);
  if (!key) {
    m_context.dialogs.message(MessageKind::Critical, translated(QStringLiteral("A4/A5")),
                              translated(QStringLiteral("La clave de la venta no es un número: ")) +
                                  m_saleKey);
    return Result(PrintOutcome::Failed);
  }
  m_key = *key;
  // A Portuguese page without a final client stays open for the operator to fill one in.
  if (!portugueseClientCheck()) {
    return Result(PrintOutcome::StayOpen);
  }
  const bool portuguese = m_context.run.portugueseMode;
  const SheetFormat format = ChoosePaper(m_context.settings, m_context.dialogs,
                                         [this](const QString& text) { return translated(text); });
  // A certified year already holds its certified number, so only older Portuguese sales are
  // converted to a cash sale.
  const bool converts = portuguese && !ShowsCertifiedYear(m_page);
  // Kept before convert overwrites these texts, so they can be restored if the store still holds
  // the sale unnumbered after printing.
  const KeptTexts kept = Keep(m_page);
  if (portuguese) {
    // Runs even when no conversion is needed, so the original can still be claimed.
    convert(converts);
  }
  prepareForPaper(format);

  // The printer: the forced-printer file, else the picker when the shop asks for one. A PDF asked
  // for on the tool's command line replaces them all.
  QString jobPrinter;
  if (!m_context.pdfFile) {
    jobPrinter = ForcedPrinterName(m_context.applicationFolder);
    if (jobPrinter.isEmpty() && isOn(settings::AskPrinter)) {
      const auto picked = m_context.picker.pickPrinter();
      // A cancelled or empty pick closes the form without printing and gives any claimed original
      // back.
      if (!picked || picked->isEmpty()) {
        m_context.conversion.printingFailed(m_context.store);
        return Result(PrintOutcome::Close);
      }
      jobPrinter = *picked;
    }
  }
  // Asking the printer system for its printers takes a while; a PDF run needs none of them.
  InstalledPrinters installed;
  if (!m_context.pdfFile) {
    installed = m_context.installedPrinters();
  }
  // The run's own printer name is passed only when no PDF is asked for.
  const PrinterTarget target =
      SelectPrinter(m_context.pdfFile, m_context.pdfFile ? QString() : m_context.run.printerName,
                    jobPrinter, installed, m_context.workFolder, QString::number(m_key));

  PrintResult result = printSheets(format, target);
  // Any outcome but Printed gives the claimed original back and skips the write-back, so the sale
  // stays unmarked.
  if (result.outcome != PrintOutcome::Printed) {
    m_context.conversion.printingFailed(m_context.store);
    return result;
  }
  if (converts) {
    // A number of 0 means the store still holds the sale unnumbered, so the page gets its loaded
    // title, code, date and time back.
    if (ReadDocumentNumber(m_context.store.principal(), m_key) == 0) {
      Restore(m_page, kept);
    }
  }
  // The sheets are already out, so a failed write is reported as Failed while result keeps its
  // sheet count and destination.
  if (auto written = writeBack(); !written) {
    m_context.dialogs.message(MessageKind::Critical, translated(PrintingTitle),
                              translated(QStringLiteral("La factura se imprimió, pero no se pudo "
                                                        "marcar como impresa: ")) +
                                  written.error());
    result.outcome = PrintOutcome::Failed;
    return result;
  }
  // No printer was installed and the target fell back to a PDF, so the operator is told where the
  // file went.
  if (target.fallbackPdf) {
    m_context.dialogs.message(MessageKind::Information, translated(PrintingTitle),
                              translated(QStringLiteral("No hay ninguna impresora instalada. La "
                                                        "factura se ha guardado en ")) +
                                  target.name);
  }
  return result;
}

// A document that cannot be made is told and the sale prints as it was loaded; the kept texts are
// put back after printing, as for any sale the store still holds unnumbered.
void PrintJob::convert(bool toCashSale) {
  const auto converted = m_context.conversion.convert(
      {m_page, m_key, m_context.store, toCashSale, m_context.showCashSaleAmounts});
  if (!converted) {
    m_context.dialogs.message(MessageKind::Critical, translated(converted.error().title),
                              translated(converted.error().message));
  }
}

std::optional<PrintResult> PrintJob::nextMode() {
  const PageElement* button = m_page.find(elements::Print);
  // Only the text ">>>" on the print button marks a browsing step; a page without that button
  // prints.
  if (button == nullptr || button->text != QStringLiteral(">>>")) {
    return std::nullopt;
  }
  const services::RunSettings& run = m_context.run;
  // The pre-tickets are counted on the sale they belong to: the job's key is then the code of the
  // pre-ticket shown, so the sale's own key is the one of the command line.
  const auto key = services::wholeNumber(run.preticketMode ? run.saleCode : m_saleKey);
  if (!key) {
    return Result(PrintOutcome::StayOpen);
  }
  if (run.archivedVersionMode) {
    const qint64 versions = CountArchivedVersions(m_context.store.principal(), *key);
    // Showing version 2 of 3 gives ShowNext with 3; showing 3 of 3 gives none, and the form stays
    // open.
    if (const auto next = NextBrowsed(BrowsedNumber(run), versions)) {
      return Result(PrintOutcome::ShowNext, *next);
    }
  } else if (run.preticketMode) {
    const QString list = ReadPreticketList(m_context.store.principal(), *key);
    // The count is the number of separators plus one, so a list with two ";" counts three
    // pre-tickets.
    const qint64 pretickets = services::CountSeparators(list, QStringLiteral(";")) + 1;
    if (const auto next = NextBrowsed(BrowsedNumber(run), pretickets)) {
      return Result(PrintOutcome::ShowNext, *next);
    }
  }
  // At the last document, or outside both modes, the form stays open.
  return Result(PrintOutcome::StayOpen);
}

bool PrintJob::portugueseClientCheck() {
  if (!m_context.run.portugueseMode) {
    return true;
  }
  PageElement* first = m_page.find(elements::ClientLines(0));
  // A page without client boxes needs no client, nor does a cancelled sale, whether the page shows
  // it as cancelled or the fourth client line reads ANULADA.
  if (first == nullptr || ShowsCancelledSale(m_page) ||
      TextOf(m_page, elements::ClientLines(3)).trimmed() == QStringLiteral("ANULADA")) {
    return true;
  }
  const bool simplified = TextOf(m_page, elements::Title) == QStringLiteral("Fatura simplificada");
  // A simplified invoice of a certified year may go to no named client, so its empty first line
  // becomes the final-consumer line.
  if (ShowsCertifiedYear(m_page) && simplified && first->text.isEmpty()) {
    first->text = FinalConsumerLine;
  }
  // Any other empty first line stops the print.
  if (first->text.isEmpty()) {
    m_context.dialogs.message(
        MessageKind::Critical, translated(QStringLiteral("A4/A5")),
        translated(
            QStringLiteral("No se puede imprimir A4/A5 sin indicar datos de cliente final.")));
    return false;
  }
  return true;
}

void PrintJob::prepareForPaper(const SheetFormat& format) {
  // Only A4 gets the extra preparation; A5 takes the page as it stands here.
  if (format.size == PaperSize::A4) {
    PrepareForA4(m_page);
  }
  NumberLine line;
  line.letterhead = isOn(settings::Letterhead);
  line.seriesBeforeNumber = m_context.run.seriesBeforeNumber;
  line.seriesJoinedToNumber = m_context.run.seriesJoinedToNumber;
  line.series = m_context.run.saleSeries;
  // A series shown on the page overrides the run's series.
  if (const PageElement* series = m_page.find(elements::Series);
      series != nullptr && !series->text.isEmpty()) {
    line.series = series->text;
  }
  PrepareNumberLine(m_page, line, [this](const QString& text) { return translated(text); });
  // The logo picture set for A4 is loaded whatever the paper size.
  const QImage logo = LoadLogoPicture(m_context.settings.read(settings::LogoPictureA4));
  PrepareLogoAndGrid(m_page, logo, hasMarker(QStringLiteral("cPulpi.ocx")));
}

PrintResult PrintJob::printSheets(const SheetFormat& format, const PrinterTarget& target) {
  PrintResult result;
  std::unique_ptr<SheetOutput> output = m_context.openOutput(target);
  // The target's name stands as the destination until the output has begun and can report its own.
  result.destination = target.name;
  const auto fail = [&](const QString& why) {
    m_context.dialogs.message(
        MessageKind::Critical, translated(PrintingTitle),
        translated(QStringLiteral("No se pudo imprimir la factura; no se marca "
                                  "como impresa. ")) +
            why);
    result.outcome = PrintOutcome::Failed;
    return result;
  };
  // Before anything reaches the printer: a sale is not printed without its TicketBAI QR.
  if (!FitQrToSheet(m_page, NominalPrintableTwips(m_page, format))) {
    return fail(QStringLiteral("El código QR de TicketBAI no cabe en la hoja."));
  }
  if (auto begun = output->begin(format); !begun) {
    return fail(begun.error());
  }
  result.destination = output->destination();
  const bool portuguese = m_context.run.portugueseMode;
  PrintJobSheets::Options options;
  options.format = format;
  options.translate = [this](const QString& text) { return translated(text); };
  // The copies option is on only for a Portuguese page whose copy line reads original in any case,
  // with the second-ticket setting on and the marker file absent.
  options.copies =
      portuguese &&
      TextOf(m_page, elements::CopyLine).trimmed().toLower() == QStringLiteral("original") &&
      isOn(settings::SecondTicket) && !hasMarker(QStringLiteral("dAbortar2FT.ocx"));
  // The context's layout-file callback is handed to the sheets as their before-sheet step.
  options.beforeSheet = m_context.applyLayoutFiles;
  PageFrames frames(FrameSettings::read(m_context.settings));
  PrintJobSheets sheets(m_page, frames, options);
  const auto printed = sheets.print(*output);
  if (!printed) {
    return fail(printed.error());
  }
  result.sheets = *printed;
  result.outcome = PrintOutcome::Printed;
  return result;
}

std::expected<void, QString> PrintJob::writeBack() {
  const bool portuguese = m_context.run.portugueseMode;
  // Only a certified-year Portuguese page splits the fourth client line and counts as Portuguese
  // for the client record.
  const bool certified = portuguese && ShowsCertifiedYear(m_page);
  ClientLines lines;
  for (int row = 0; row < elements::ClientLines.count; ++row) {
    lines[static_cast<std::size_t>(row)] = TextOf(m_page, elements::ClientLines(row));
  }
  // A cancelled sale's client cannot be changed on screen and its fourth box shows the cancelled
  // mark: only the printed marks are written, so the next load shows the sale as it was.
  const bool cancelled = ShowsCancelledSale(m_page);
  // Otherwise the client lines go with the printed marks.
  std::optional<SaleClientWrite> client;
  if (!cancelled) {
    client =
        SaleClientWrite{lines, certified ? FourthClientLine::Split : FourthClientLine::AsTyped};
  }
  const services::StoreConnection& principal = m_context.store.principal();
  // The settings rows and the printed marks go in one write transaction; a failed begin leaves the
  // sale unmarked.
  services::TransactionGuard transaction(principal, services::TransactionGuard::Mode::Write);
  if (!transaction.isActive()) {
    return std::unexpected(transaction.beginError());
  }
  // The settings rows this run added go with the sale's write, so the store is synced once for
  // both. They are no reason to leave the sale unmarked: a row that cannot be added is skipped.
  (void)services::WriteDeferredConfigRows(principal);
  if (auto updated = WritePrintedSale(principal, m_key, client, portuguese); !updated) {
    return std::unexpected(updated.error());
  }
  if (auto committed = transaction.commit(); !committed) {
    return std::unexpected(committed.error());
  }
  // A cancelled sale's client is neither written with the sale nor saved as a client record.
  if (cancelled) {
    return {};
  }
  // A failed client record is no reason to report the printed sale as unprinted.
  if (auto saved = SaveClient(m_context.store.data(), lines, certified); !saved) {
    m_context.dialogs.message(MessageKind::Exclamation, translated(PrintingTitle),
                              translated(QStringLiteral("No se pudo guardar el cliente: ")) +
                                  saved.error());
  }
  return {};
}

} // namespace invoice
