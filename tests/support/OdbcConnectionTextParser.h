#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace testing_support {

// Splits an ODBC connection text into its keys and values the way a driver manager reads it:
// pairs separated by ";", a value in braces runs to the brace that is not doubled.
QList<QPair<QString, QString>> ParseOdbcConnectionText(const QString& text);

// How many times `key` (without regard to case) appears.
qsizetype CountOdbcKey(const QList<QPair<QString, QString>>& pairs, const QString& key);

} // namespace testing_support
