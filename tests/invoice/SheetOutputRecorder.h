#pragma once

#include "invoice/render/SheetOutput.h"

#include "RecordingPaintDevice.h"

#include <QPainter>

#include <memory>
#include <optional>
#include <vector>

namespace invoice::recording {

// A sheet output that keeps every sheet as a recording at 1440 dots per inch (device units are
// twips), and can be told to refuse a sheet or the whole document.
class SheetOutputRecorder : public SheetOutput {
 public:
  std::optional<SheetFormat> format;
  std::vector<std::unique_ptr<RecordingPaintDevice>> sheets;
  std::optional<int> refuseSheet; // nextSheet() fails when this many sheets were painted
  bool refuseDocument = false;    // finish() fails
  bool finished = false;

  std::expected<void, QString> begin(const SheetFormat& sheetFormat) override;
  QPainter& painter() override { return m_painter; }
  QRectF printableArea() const override;
  double resolution() const override { return 1440; }
  bool nextSheet() override;
  std::expected<void, QString> finish() override;
  QString destination() const override { return QStringLiteral("recorder"); }

 private:
  QPainter m_painter;
};

} // namespace invoice::recording
