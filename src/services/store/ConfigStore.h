#pragma once

#include "services/store/Setting.h"
#include "services/store/StoreConnection.h"

#include <QString>

#include <expected>
#include <optional>

namespace services {

// Settings are rows (group, variable, value) of the table Config. A setting read for the first time
// is created with its default, so the shop's settings screens find it afterwards. Names and values
// are bound, so an apostrophe in a value is stored as it is.

// The value, or why it could not be read. A missing row is created and its default returned.
std::expected<QString, QString> ReadConfigValue(const StoreConnection& connection,
                                                const QString& group, const QString& variable);
// The value, or the empty text when it cannot be read.
QString GetConfigValue(const StoreConnection& connection, const QString& group,
                       const QString& variable);
// Same reading, as the start-up sequence names it.
QString GetConfigVar(const StoreConnection& connection, const QString& group,
                     const QString& variable);
// Writes the value, adding the row when it is missing; errors change nothing.
void SetConfigValue(const StoreConnection& connection, const QString& group,
                    const QString& variable, const QString& value);
// Adds one row with `defaultValue` (empty, or "False" for the store-question switch when none is
// given) and returns the value written; empty when the row could not be added.
std::optional<QString> AddConfigDefault(const StoreConnection& connection, const QString& group,
                                        const QString& variable,
                                        const std::optional<QString>& defaultValue = {});

// Settings rows a run adds, written together. A run reads dozens of settings and, on a shop that
// has never run the tool, nearly every one is missing: a transaction for each new row would sync
// the disk hundreds of times. Once deferral is on for a connection, a missing row read is returned
// with its default at once and kept; the kept rows are written by the next settings write on that
// connection, by WriteDeferredConfigRows inside the caller's own write transaction, or at the
// latest by FlushDeferredConfigRows when the store closes. A row another program added in between
// is not added again.
void DeferNewConfigRows(const StoreConnection& connection);
// Writes the kept rows of the connection; the caller holds a write transaction
// (TransactionGuard::Mode::Write) and commits it. Nothing kept: nothing done.
std::expected<void, QString> WriteDeferredConfigRows(const StoreConnection& connection);
// Writes the kept rows in a transaction of their own and ends the deferral for the connection.
void FlushDeferredConfigRows(const StoreConnection& connection);

// The same procedures for a setting of the catalogue (services/store/SettingsCatalogue.h).
std::expected<QString, QString> ReadConfigValue(const StoreConnection& connection,
                                                const Setting& setting);
QString GetConfigValue(const StoreConnection& connection, const Setting& setting);
void SetConfigValue(const StoreConnection& connection, const Setting& setting,
                    const QString& value);
// The value as the setting's reader takes it: the stored text, or `whenEmpty` when it is empty or
// cannot be read.
QString ReadSetting(const StoreConnection& connection, const Setting& setting);

} // namespace services
