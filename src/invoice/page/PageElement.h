#pragma once

#include "invoice/page/FontSpec.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace invoice {

// The page's unit is the twip; a screen pixel is this many of them, and border and line widths
// are counted in pixels.
inline constexpr int TwipsPerPixel = 15;

enum class ElementKind {
  Label,   // a caption
  TextBox, // a box with the sale's data; the client boxes can be edited on screen
  Button,  // shown on screen only, never printed
  Picture, // logo and QR pictures
  Line,    // free lines and frame lines, from (x1, y1) to (x2, y2)
};

// What an element is for, where its kind alone does not tell: the design page sets it and the
// painter reads it, so no code has to recognise an element by its name.
enum class ElementRole {
  Plain,
  AmountBox,     // figures line up on their decimals: always printed flush right
  ScreenControl, // a button of the screen, never printed whatever a layout file does to it
};

enum class TextAlignment { Left = 0, Right = 1, Center = 2 };

// One named element of the invoice page. Geometry is in twips, the unit of the page and of the
// layout files; a line uses its end points instead of the box.
struct PageElement {
  QString name; // as the layout files and the tests address it: "lbl(1)", "txtCliente(2)"
  ElementKind kind = ElementKind::Label;
  ElementRole role = ElementRole::Plain;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  int borderWidth = 1;
  QString text; // a label's caption, a text box's text, a button's caption
  QString tag;  // a control's spare text: the sale code when `txtCodigo` shows a document number
  bool visible = true;
  bool locked = false; // text boxes: read-only on screen
  FontSpec font;
  QColor foreColor = Qt::black;
  QColor backColor;    // invalid: transparent
  int borderStyle = 0; // 0 none, 1 fixed single
  TextAlignment alignment = TextAlignment::Left;
  QImage picture; // pictures only

  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool isLine() const { return kind == ElementKind::Line; }
};

} // namespace invoice
