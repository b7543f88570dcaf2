#pragma once

#include "services/store/StoreDialect.h"

#include <QDate>
#include <QTime>
#include <QVariant>

namespace fiscal {

// A date and a time as bound for the store's date and time columns: ISO texts on the embedded
// store (as it keeps them), date and time values on SQL Server.
QVariant StoreDateValue(const QDate& date, services::Engine engine);
QVariant StoreTimeValue(const QTime& time, services::Engine engine);

} // namespace fiscal
