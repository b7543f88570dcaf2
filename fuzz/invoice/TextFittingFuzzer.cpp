// libFuzzer entry: fitting a text into a box. The first four bytes give the box width, the next
// one the alignment and the measuring, the rest is the text (UTF-8). Whatever the text, the kept
// part fits and is the start or end of the first line, a surrogate pair is never split, a
// monotonic measure keeps exactly what dropping one character at a time keeps, the work follows
// what fits rather than the text's length, and a figure printed whole is printed whole.

#include "invoice/render/ColumnDevice.h"
#include "invoice/render/PrintInColumn.h"
#include "invoice/render/TextFitting.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace {

// The reference rule is quadratic; compared only on texts this short.
constexpr qsizetype ComparedLength = 300;

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// Widths from the characters' codes; a kerning-like variant makes a text's width depend on its
// neighbouring pairs too, so it is not the sum of its characters.
double CharacterWidth(QChar c) {
  return (c.unicode() % 5 == 0) ? 0 : 20 + (c.unicode() % 37);
}

struct Measure {
  bool kerning = false;
  mutable qint64 characters = 0;

  double operator()(const QString& text) const {
    characters += text.size();
    double width = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
      width += CharacterWidth(text[at]);
      if (kerning && at > 0 && (text[at].unicode() + text[at - 1].unicode()) % 3 == 0) {
        width -= 7;
      }
    }
    return width;
  }
};

class MeasuringDevice : public invoice::ColumnDevice {
 public:
  explicit MeasuringDevice(const Measure& measure) : m_measure(measure) {}
  double currentX() const override { return m_x; }
  void setCurrentX(double x) override { m_x = x; }
  double textWidth(const QString& text) const override { return m_measure(text); }
  void print(const QString& text) override { printed = text; }
  QString printed;

 private:
  const Measure& m_measure;
  double m_x = 0;
};

bool SplitsPair(const QString& text, qsizetype cut) {
  return cut > 0 && cut < text.size() && text[cut - 1].isHighSurrogate() &&
         text[cut].isLowSurrogate();
}

void CheckFittingLength(const QString& text, double width, bool keepEnd, bool kerning) {
  Measure measure{kerning};
  const qsizetype kept = invoice::FittingLength(text, width, keepEnd, std::ref(measure));
  Check(kept >= 0 && kept <= text.size());
  const QString piece = keepEnd ? text.right(kept) : text.left(kept);
  Check(kept == 0 || Measure{kerning}(piece) < width);
  Check(!SplitsPair(text, keepEnd ? text.size() - kept : kept));
  // Logarithmically many measurements of texts about as long as what fits.
  const double steps = std::log2(static_cast<double>(text.size()) + 2) + 2;
  Check(static_cast<double>(measure.characters) <= 4 * (static_cast<double>(kept) + 64) * steps);
  if (kerning || text.size() > ComparedLength) {
    return;
  }
  QString expected = text;
  const Measure reference;
  while (!expected.isEmpty() && reference(expected) >= width) {
    keepEnd ? void(expected.remove(0, 1)) : expected.chop(1);
  }
  if (SplitsPair(text, keepEnd ? text.size() - expected.size() : expected.size())) {
    keepEnd ? void(expected.remove(0, 1)) : expected.chop(1);
  }
  Check(piece == expected);
}

void CheckFittingSize(const QString& text, double width, int size) {
  const int smallest = 120;
  const auto measureAt = [](const QString& piece, int pixels) {
    return Measure{}(piece)*pixels / 165.0;
  };
  const int chosen = invoice::FittingSize(text, width, size, smallest, measureAt);
  if (size <= smallest) {
    Check(chosen == size);
    return;
  }
  Check(chosen >= smallest && chosen <= size);
  if (chosen > smallest) {
    Check(measureAt(text, chosen) < width);
  }
  if (chosen < size) {
    Check(measureAt(text, chosen + 1) >= width);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) {
    return 0;
  }
  const std::uint32_t rawWidth = data[0] | (data[1] << 8) | (data[2] << 16) | (data[3] << 24);
  const double width = static_cast<double>(rawWidth % 200000) - 100;
  const std::uint8_t flags = data[4];
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data + 5), static_cast<qsizetype>(size - 5));
  const bool keepEnd = (flags & 1) != 0;
  const bool kerning = (flags & 2) != 0;

  CheckFittingLength(text, width, keepEnd, kerning);
  const QString line = invoice::ShownLine(text, keepEnd);
  Check(line.size() <= invoice::MostShownCharacters && !line.contains(QStringLiteral("\r\n")));
  CheckFittingSize(line, width, 100 + flags);

  if (invoice::IsFigure(line)) {
    Check(line.size() <= 40);
    Check(std::any_of(line.begin(), line.end(), [](QChar c) { return c.isDigit(); }));
  }

  const Measure measure{kerning};
  const int alignment = (flags >> 2) % 4;
  const int columnType = flags >> 4; // no text or date type: alignment 3 means right, 7 centre
  const int resolved = alignment == 3 ? (columnType == 7 ? 2 : 1) : alignment;
  const QString shown = invoice::ShownLine(text, resolved == 1);
  for (const auto overflow : {invoice::ColumnOverflow::Cut, invoice::ColumnOverflow::PrintWhole}) {
    MeasuringDevice device(measure);
    device.setCurrentX(1000);
    invoice::PrintInColumn(device, text, alignment, width, columnType, overflow);
    Check(device.currentX() == 1000 + width); // the next column starts at this one's edge
    if (overflow == invoice::ColumnOverflow::PrintWhole) {
      Check(device.printed == shown);
    } else {
      Check(resolved == 1 ? shown.endsWith(device.printed) : shown.startsWith(device.printed));
      Check(device.printed.isEmpty() || Measure{kerning}(device.printed) < width);
    }
  }
  return 0;
}
