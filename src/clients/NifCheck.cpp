/*
 * Checks Portuguese taxpayer numbers by weighting the first eight digits 9 down to 2 and deriving
 * the check digit from the sum modulo 11.
 */
#include "clients/NifCheck.h"

namespace clients {

namespace {

bool NineDigits(const QString& text) {
  if (text.size() != 9) {
    return false;
  }
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') {
      return false;
    }
  }
  return true;
}

} // namespace

bool NifNoValido(const QString& nif) {
  if (nif.isEmpty() || nif.toLower() == QStringLiteral("consumidor final")) {
    return false;
  }
  return !NineDigits(nif) || !NifCorrecto(nif);
}

bool NifCorrecto(const QString& nif) {
  if (!NineDigits(nif)) {
    return false;
  }
  int sum = 0;
  for (int i = 0; i < 8; ++i) {
    sum += (9 - i) * (nif.at(i).unicode() - u'0');
  }
  // Example: 12345678 gives 9+16+21+24+25+24+21+16 = 156, 156 % 11 = 2, check 9. Remainders 0 and
  // 1 give 11 and 10, both taken as 0.
  int check = 11 - sum % 11;
  if (check >= 10) {
    check = 0;
  }
  return check == nif.at(8).unicode() - u'0';
}

} // namespace clients
