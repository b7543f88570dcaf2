#include "SheetOutputRecorder.h"

namespace invoice::recording {

namespace {
// Sheet sizes in twips less 5 mm margins on each side.
constexpr double A4Short = 11906 - 567;
constexpr double A4Long = 16838 - 567;
constexpr double A5Short = 8391 - 567;
constexpr double A5Long = 11906 - 567;
} // namespace

std::expected<void, QString> SheetOutputRecorder::begin(const SheetFormat& sheetFormat) {
  format = sheetFormat;
  sheets.push_back(std::make_unique<RecordingPaintDevice>());
  m_painter.begin(sheets.back().get());
  return {};
}

QRectF SheetOutputRecorder::printableArea() const {
  const bool a4 = format && format->size == PaperSize::A4;
  const bool portrait = format && format->orientation == PaperOrientation::Portrait;
  const double shortSide = a4 ? A4Short : A5Short;
  const double longSide = a4 ? A4Long : A5Long;
  return portrait ? QRectF(0, 0, shortSide, longSide) : QRectF(0, 0, longSide, shortSide);
}

bool SheetOutputRecorder::nextSheet() {
  if (refuseSheet && static_cast<int>(sheets.size()) == *refuseSheet) {
    return false;
  }
  m_painter.end();
  sheets.push_back(std::make_unique<RecordingPaintDevice>());
  m_painter.begin(sheets.back().get());
  return true;
}

std::expected<void, QString> SheetOutputRecorder::finish() {
  m_painter.end();
  finished = true;
  if (refuseDocument) {
    return std::unexpected(QStringLiteral("la impresora rechazó el documento"));
  }
  return {};
}

} // namespace invoice::recording
