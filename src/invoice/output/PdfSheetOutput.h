#pragma once

#include "invoice/render/SheetOutput.h"

#include <QPainter>
#include <QSaveFile>
#include <QString>

#include <memory>

class QPdfWriter;

namespace invoice {

// Sheets into a PDF file. The document is written beside the target and moved into place only when
// every write and the close succeeded, so a full disk never leaves a truncated invoice behind, and
// a folder, pipe or device in place of the file is refused before anything is written.
class PdfSheetOutput : public SheetOutput {
 public:
  explicit PdfSheetOutput(QString path);
  ~PdfSheetOutput() override;

  std::expected<void, QString> begin(const SheetFormat& format) override;
  QPainter& painter() override { return m_painter; }
  QRectF printableArea() const override;
  double resolution() const override;
  bool nextSheet() override;
  std::expected<void, QString> finish() override;
  QString destination() const override { return m_path; }

 private:
  QString m_path;
  QSaveFile m_file;
  std::unique_ptr<QPdfWriter> m_writer;
  QPainter m_painter;
  bool m_sheetRefused = false;
};

} // namespace invoice
