#pragma once

#include <QString>

#include <optional>

namespace invoice {

// Where the point-of-sale program leaves a signed sale's QR picture: the data folder, the
// "TBAI SUBCARPETA" sub-folder, then a folder and a JPEG both named series + number. Nothing when
// the series or the number could lead elsewhere (a folder separator or ".."), or the sub-folder
// climbs out of the data folder.
std::optional<QString> TicketBaiQrPath(const QString& dataFolder, const QString& subFolder,
                                       const QString& series, const QString& number);

// The printed size of the QR from "TBAI QR TAMANO A4A5": "2" and "4" a third, "3" a half; any
// other value the picture's own size (divisor 1).
int TicketBaiQrDivisor(const QString& sizeSetting);

} // namespace invoice
