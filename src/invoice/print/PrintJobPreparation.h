#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace invoice {

class PageModel;

// The changes the print job makes to the page before it prints; the form closes after printing,
// so none of them is undone.

// The row navigation buttons are for the screen only.
void HideNavigationButtons(PageModel& page);

// A4 is the wide page made longer: the foot block goes to the bottom of the sheet, the grid takes
// the freed height, and the signature and QR follow the grid.
void PrepareForA4(PageModel& page);

struct NumberLine {
  bool letterhead = false;           // printed letterhead paper: the company block stays blank
  bool seriesBeforeNumber = false;   // "A/125"
  bool seriesJoinedToNumber = false; // "A125", from the series box when it is shown
  QString series;
};

// The number line, and on letterhead paper the number and date moved into the company block's
// room with their captions in the text ("Núm.: A/125", "Fecha: 01/02/2024").
void PrepareNumberLine(PageModel& page, const NumberLine& line,
                       const std::function<QString(const QString&)>& translate);

// The logo (when the shop names a picture) and the grid made 400 twips shorter for paper, with
// the signature and QR placed under it.
void PrepareLogoAndGrid(PageModel& page, const QImage& logo, bool gridHeightCorrection);

} // namespace invoice
