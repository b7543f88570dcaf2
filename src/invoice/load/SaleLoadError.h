#pragma once

#include <QString>
#include <QVariant>

namespace invoice {

// Why the load shows no sale. The caller decides what the operator sees.
struct SaleLoadError {
  enum class Kind {
    NotFound,   // the key is sound but the store has no such sale
    InvalidKey, // the sale code, version or pre-ticket number is not a whole number: no query ran
    // A statement failed (a missing column, a damaged store): the store, not the sale. The
    // controller reports a store without the Facturas table as a sale that is not there.
    Store,
    // An amount of the sale is a number no amount can hold (infinite, not a number, beyond the
    // currency range): the sale is damaged and is neither shown nor printed.
    DamagedValue,
  };
  Kind kind = Kind::NotFound;
  QString detail; // the key, the driver's message, or which value of which column
};

// "where: value" for a DamagedValue error, the value as the store holds it.
inline QString DamagedValueDetail(const QString& where, const QVariant& value) {
  const QString shown = value.typeId() == QMetaType::Double
                            ? QString::number(value.toDouble(), 'g', 17)
                            : value.toString();
  return where + QStringLiteral(": ") + shown;
}

} // namespace invoice
