#pragma once

#include <QString>

namespace invoice {

// Why the load shows no sale. The caller decides what the operator sees.
struct SaleLoadError {
  enum class Kind {
    NotFound,   // the key is sound but the store has no such sale
    InvalidKey, // the sale code, version or pre-ticket number is not a whole number: no query ran
    Store,      // a statement failed (a missing table or column): the store, not the sale
  };
  Kind kind = Kind::NotFound;
  QString detail; // the key, or the driver's message
};

} // namespace invoice
