#pragma once

#include <QByteArray>
#include <QString>

namespace services {

// The text of a file the shop wrote by hand: UTF-8 when the bytes are valid UTF-8, otherwise the
// Windows ANSI code page the point-of-sale's editors save in. A leading byte-order mark is dropped.
QString DecodeShopText(const QByteArray& bytes);

} // namespace services
