#include "RecordingPaintDevice.h"

#include <QPainterPath>
#include <QStringList>
#include <QTextItem>

namespace invoice::recording {

class RecordingPaintDevice::Engine : public QPaintEngine {
 public:
  explicit Engine(RecordingPaintDevice& device)
      : QPaintEngine(QPaintEngine::AllFeatures), m_device(device) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyTransform) {
      m_transform = state.transform();
    }
    if (state.state() & QPaintEngine::DirtyPen) {
      m_pen = state.pen();
    }
  }

  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    m_device.texts.push_back({item.text(), m_transform.map(at), item.font()});
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int index = 0; index < count; ++index) {
      QPen pen = m_pen;
      pen.setWidthF(pen.widthF() * m_transform.m11());
      m_device.lines.push_back({m_transform.map(lines[index]), pen});
    }
  }
  // Only outlined rectangles: a fill alone (a box's background) is no border.
  void drawRects(const QRectF* rects, int count) override {
    if (m_pen.style() == Qt::NoPen) {
      return;
    }
    for (int index = 0; index < count; ++index) {
      m_device.rects.push_back(m_transform.mapRect(rects[index]));
    }
  }
  void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override {
    m_device.images.push_back(m_transform.mapRect(target));
  }
  void drawImage(const QRectF& target, const QImage&, const QRectF&,
                 Qt::ImageConversionFlags) override {
    m_device.images.push_back(m_transform.mapRect(target));
  }
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

 private:
  RecordingPaintDevice& m_device;
  QTransform m_transform;
  QPen m_pen;
};

RecordingPaintDevice::RecordingPaintDevice(int width, int height)
    : m_engine(std::make_unique<Engine>(*this)), m_width(width), m_height(height) {}

RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const {
  return m_engine.get();
}

QString RecordingPaintDevice::joinedTexts() const {
  QStringList all;
  for (const Text& text : texts) {
    all.append(text.text);
  }
  return all.join(QLatin1Char('|'));
}

const RecordingPaintDevice::Text* RecordingPaintDevice::findText(const QString& text) const {
  for (const Text& candidate : texts) {
    if (candidate.text == text) {
      return &candidate;
    }
  }
  return nullptr;
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const {
  constexpr int dotsPerInch = 1440;
  switch (metric) {
  case PdmWidth:
    return m_width;
  case PdmHeight:
    return m_height;
  case PdmWidthMM:
    return m_width * 254 / dotsPerInch / 10;
  case PdmHeightMM:
    return m_height * 254 / dotsPerInch / 10;
  case PdmNumColors:
    return 0x7fffffff;
  case PdmDepth:
    return 32;
  case PdmDpiX:
  case PdmDpiY:
  case PdmPhysicalDpiX:
  case PdmPhysicalDpiY:
    return dotsPerInch;
  case PdmDevicePixelRatio:
    return 1;
  case PdmDevicePixelRatioScaled:
    return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
  default:
    return 0;
  }
}

} // namespace invoice::recording
