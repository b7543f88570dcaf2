#pragma once

#include <QString>

namespace invoice {

// The file the point-of-sale program waits for when the tool closes: "a4_" + sale key + series +
// ".flag" in the application folder, holding one line "-". Written again from scratch, so closing
// twice leaves one line. False when the key would name a file elsewhere or it cannot be written.
[[nodiscard]] bool WriteClosingFlag(const QString& applicationFolder, const QString& saleKey,
                                    const QString& series);

} // namespace invoice
