#pragma once

#include <QRectF>
#include <QString>

#include <expected>

class QPainter;

namespace invoice {

// The margin every output keeps on each side of the sheet: small enough that the wide page fits
// an A5 landscape sheet, and what the print job measures the room on a sheet against.
inline constexpr double SheetMarginMillimetres = 5;

enum class PaperSize { A4, A5 };
enum class PaperOrientation { Portrait, Landscape };

// The paper a print job settled on. A4 portrait and A5 landscape are equally wide and print the
// page at its own size; A5 portrait is the narrow layout, the page shrunk to the sheet's width.
struct SheetFormat {
  PaperSize size = PaperSize::A5;
  PaperOrientation orientation = PaperOrientation::Landscape;

  bool narrowLayout() const {
    return size == PaperSize::A5 && orientation == PaperOrientation::Portrait;
  }
};

// Where the sheets of one print job go: a printer or a PDF file. All sheets of a job form one
// document, so the job is accepted or refused as a whole.
class SheetOutput {
 public:
  virtual ~SheetOutput() = default;
  // Opens the document; the first sheet is then ready to paint.
  virtual std::expected<void, QString> begin(const SheetFormat& format) = 0;
  virtual QPainter& painter() = 0;
  // The part of the sheet the device can print on, in device units from the painter's origin.
  virtual QRectF printableArea() const = 0;
  // Device units per inch.
  virtual double resolution() const = 0;
  // Starts the next sheet; false when the device refused the one just painted.
  virtual bool nextSheet() = 0;
  // Hands the document over; an error when the device did not accept every sheet.
  virtual std::expected<void, QString> finish() = 0;
  // Where the sheets went, for the operator: a printer's name or a file's path.
  virtual QString destination() const = 0;
};

} // namespace invoice
