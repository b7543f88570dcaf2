#pragma once

#include "services/store/StoreConnection.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace fiscal_testing {

// Writes an executable shell script as the signer c81011.exe of `folder`; `body` runs with the
// signing text as $1 and the folder as the working directory.
void WriteSignerScript(const QString& folder, const QString& body);

// The columns of sale `key`, in order; empty when the sale is not there.
QVariantList SaleColumns(const services::StoreConnection& principal, qint64 key,
                         const QString& columns);

} // namespace fiscal_testing
