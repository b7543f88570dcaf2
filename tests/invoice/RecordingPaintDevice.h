#pragma once

#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

namespace invoice::recording {

// A paint device that remembers what was drawn, in device coordinates: texts with their baseline
// start, lines with their pen, rectangles and pictures. At 1440 dots per inch one device unit is
// one twip, so a page painted at scale 1 records the model's own geometry.
class RecordingPaintDevice : public QPaintDevice {
 public:
  struct Text {
    QString text;
    QPointF at; // start of the baseline
    QFont font; // as the painter set it: its pixel size is in the painter's units
  };
  struct Line {
    QLineF line;
    QPen pen;
  };

  RecordingPaintDevice(int width = 20000, int height = 20000);
  ~RecordingPaintDevice() override;

  QPaintEngine* paintEngine() const override;

  std::vector<Text> texts;
  std::vector<Line> lines;
  std::vector<QRectF> rects;
  std::vector<QRectF> images;

  // Texts in drawing order, joined by "|": a compact way to compare what a sheet shows.
  QString joinedTexts() const;
  const Text* findText(const QString& text) const;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  class Engine;
  std::unique_ptr<Engine> m_engine;
  int m_width;
  int m_height;
};

} // namespace invoice::recording
