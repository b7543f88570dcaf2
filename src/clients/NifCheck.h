#pragma once

#include <QString>

namespace clients {

// Whether a Portuguese taxpayer number fails its format: nine digits whose last is the check
// digit of the first eight. An empty number and "consumidor final" (any case) are not checked.
bool NifNoValido(const QString& nif);
// Whether nine digits carry the right check digit; any other text is not a valid number.
bool NifCorrecto(const QString& nif);

} // namespace clients
