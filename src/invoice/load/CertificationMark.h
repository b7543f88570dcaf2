#pragma once

#include <QString>

namespace invoice {

// The line a signed Portuguese document carries at its foot: four characters of its signature
// (the 1st, 11th, 21st and 31st), "-", and the tax authority's certificate of this program.
QString CertificationMark(const QString& signature);

} // namespace invoice
