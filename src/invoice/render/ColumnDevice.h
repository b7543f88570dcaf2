#pragma once

#include <QString>

namespace invoice {

// What printing one value in a column needs of a printer or a picture: a current x position in
// twips, the printed width of a text, and printing without a line break.
class ColumnDevice {
 public:
  virtual ~ColumnDevice() = default;
  virtual double currentX() const = 0;
  virtual void setCurrentX(double x) = 0;
  virtual double textWidth(const QString& text) const = 0;
  virtual void print(const QString& text) = 0;
};

} // namespace invoice
