#pragma once

#include "invoice/render/SheetOutput.h"

#include <QImage>
#include <QRectF>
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

// The part of a sheet of this paper a printer keeping to the outputs' 5 mm margin prints on, in
// the page's twips as the page is laid on that sheet.
QRectF NominalPrintableTwips(const PageModel& page, const SheetFormat& format);

// The smallest QR a phone still reads reliably: about 2 cm across.
inline constexpr int SmallestQrTwips = 1134;

// Shrinks the TicketBAI QR, keeping its shape, into the room the printable area leaves right of
// and below its top-left corner. False when the QR needs shrinking below the smallest readable
// size (or has no room at all): it cannot be placed on the sheet.
bool FitQrToSheet(PageModel& page, const QRectF& printableTwips);

} // namespace invoice
