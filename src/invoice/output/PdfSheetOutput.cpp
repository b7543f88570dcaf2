/*
 * Writes sheets into a PDF through a QSaveFile, so the target is replaced only by a finished
 * document. begin checks and opens the file, sets up the writer with the sheet layout and starts
 * the painter. Callers then draw, call nextSheet between sheets and end with finish, which
 * commits. The destructor cancels whatever finish did not commit.
 */
#include "invoice/output/PdfSheetOutput.h"

#include "invoice/output/SheetLayout.h"
#include "services/FileKind.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace invoice {

namespace {

// The printers' resolution, so a PDF and a printed sheet place everything alike.
constexpr int PdfResolution = 1200;

QString Failure(const QString& path, const QString& reason) {
  return QStringLiteral("No se pudo escribir el PDF %1: %2").arg(path, reason);
}

} // namespace

PdfSheetOutput::PdfSheetOutput(QString path) : m_path(std::move(path)), m_file(m_path) {}

PdfSheetOutput::~PdfSheetOutput() {
  if (m_painter.isActive()) {
    m_painter.end();
  }
  // An unfinished document never replaces the target.
  m_file.cancelWriting();
}

std::expected<void, QString> PdfSheetOutput::begin(const SheetFormat& format) {
  if (auto usable = services::CheckOutputFile(m_path); !usable) {
    // The check's message is expected to start with the path and two separator characters, which
    // are cut so Failure does not name the path twice.
    return std::unexpected(Failure(m_path, usable.error().mid(m_path.size() + 2)));
  }
  if (!m_file.open(QIODevice::WriteOnly)) {
    return std::unexpected(Failure(m_path, m_file.errorString()));
  }
  m_writer = std::make_unique<QPdfWriter>(&m_file);
  m_writer->setResolution(PdfResolution);
  m_writer->setTitle(QStringLiteral("CAJORA A4A5"));
  m_writer->setCreator(QStringLiteral("CAJORA A4A5"));
  m_writer->setPageLayout(SheetLayout(format));
  if (!m_painter.begin(m_writer.get())) {
    return std::unexpected(Failure(m_path, m_file.errorString()));
  }
  return {};
}

QRectF PdfSheetOutput::printableArea() const {
  // printableArea and nextSheet dereference the writer, so they may only be called after a
  // successful begin.
  return QRectF(QPointF(0, 0), m_writer->pageLayout().paintRectPixels(PdfResolution).size());
}

double PdfSheetOutput::resolution() const {
  return PdfResolution;
}

bool PdfSheetOutput::nextSheet() {
  if (!m_writer->newPage() || m_file.error() != QFileDevice::NoError) {
    // Once a sheet is refused, later sheets keep returning false and finish reports the failure.
    m_sheetRefused = true;
  }
  return !m_sheetRefused;
}

std::expected<void, QString> PdfSheetOutput::finish() {
  // A painter that never began counts as not ended, so finish without a successful begin fails.
  const bool ended = m_painter.isActive() && m_painter.end();
  if (!ended || m_sheetRefused || m_file.error() != QFileDevice::NoError) {
    const QString reason = m_file.errorString();
    m_file.cancelWriting();
    return std::unexpected(Failure(m_path, reason));
  }
  // The commit flushes, syncs and closes, and only then renames the finished file into place.
  if (!m_file.commit()) {
    return std::unexpected(Failure(m_path, m_file.errorString()));
  }
  return {};
}

} // namespace invoice
