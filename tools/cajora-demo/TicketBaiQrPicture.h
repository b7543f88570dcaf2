#pragma once

#include <QString>

#include <expected>

namespace demo {

// Writes the QR picture of `text` as a JPEG at `path`, as the TicketBAI signing program leaves it
// next to a signed sale. The code is drawn by `qrencode` (Debian package qrencode).
std::expected<void, QString> WriteTicketBaiQrPicture(const QString& text, const QString& path);

} // namespace demo
