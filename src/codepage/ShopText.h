#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Decoding of the files a shop writes by hand (QBX.INI, the marker files, the layout files). Both
// the store layer and the layout-script interpreter read such files, so the one decoder lives here,
// below both of them.
namespace codepage {

// The text of a file the shop wrote by hand. A byte-order mark decides first (UTF-8, or UTF-16 as
// Notepad saves "Unicode"); without one, UTF-8 when the bytes are valid UTF-8, otherwise
// Windows-1252, the code page the point-of-sale's editors save in. The mark itself is never part of
// the text.
QString DecodeShopText(const QByteArray& bytes);

// Windows-1252: Latin-1 except 0x80-0x9F, which hold the euro sign, typographic quotes and dashes.
QString DecodeWindows1252(const QByteArray& bytes);

// One byte of Windows-1252 as a UTF-16 unit.
char16_t Windows1252Unit(unsigned char byte);

// The Windows-1252 byte of a UTF-16 unit; nullopt for a character outside the code page.
std::optional<unsigned char> Windows1252Byte(char16_t unit);

} // namespace codepage
