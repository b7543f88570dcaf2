#pragma once

#include <QString>

namespace invoice {

// Why the load shows no sale. The caller decides what the operator sees.
struct SaleLoadError {
  enum class Kind {
    NotFound,   // the key is sound but the store has no such sale
    InvalidKey, // the sale code, version or pre-ticket number is not a whole number: no query ran
    // A statement failed (a missing column, a damaged store): the store, not the sale. The
    // controller reports a store without the Facturas table as a sale that is not there.
    Store,
  };
  Kind kind = Kind::NotFound;
  QString detail; // the key, or the driver's message
};

} // namespace invoice
