/*
 * Builds the picker tests' world: stores loaded from clients.sql, a run, fake dialogs, a fake
 * keyboard and a list of installed printers, all handed to PickerController through context(). The
 * helpers read and write Config rows and count table rows on a store chosen by name, so tests can
 * set up settings and check that nothing was lost. The property builders describe the client, old
 * client and printer pickers.
 */
#include "pickers/PickerFixture.h"

#include "services/store/Store.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace pickers_test {

namespace {

// Maps a store name to its connection. Any name other than the three listed, such as "qbx", falls
// through to the principal store.
const services::StoreConnection& Connection(services::Store& store, const QString& name) {
  if (name == QStringLiteral("data")) {
    return store.data();
  }
  if (name == QStringLiteral("profile")) {
    return store.profile();
  }
  if (name == QStringLiteral("master")) {
    return store.master();
  }
  return store.principal();
}

} // namespace

PickerFixture::PickerFixture() {
  // Every fixture starts from the same clients file, so each test sees the same seven clients.
  stores.applyFile(QStringLiteral(CAJORA_PICKER_FIXTURES "/clients.sql"));
}

pickers::PickerContext PickerFixture::context() {
  // The printer lambda captures this and reads installedPrinters when it is called, so printers
  // set after context() are still seen. The fixture must outlive the picker.
  return {stores.store(),  dialogs,   run,
          stores.folder(), &keyboard, [this] { return installedPrinters; }};
}

void PickerFixture::setSetting(const QString& store, const QString& group, const QString& variable,
                               const QString& value) {
  QSqlQuery query(Connection(stores.store(), store).database());
  // Deleting before inserting leaves exactly one row per group and variable, even when a test sets
  // the same setting twice.
  query.prepare(QStringLiteral("DELETE FROM Config WHERE Grupo=? AND Variable=?"));
  query.addBindValue(group);
  query.addBindValue(variable);
  ASSERT_TRUE(query.exec());
  query.prepare(QStringLiteral("INSERT INTO Config (Grupo, Variable, Valor) VALUES (?, ?, ?)"));
  query.addBindValue(group);
  query.addBindValue(variable);
  query.addBindValue(value);
  ASSERT_TRUE(query.exec());
}

std::optional<QString> PickerFixture::setting(const QString& store, const QString& group,
                                              const QString& variable) {
  QSqlQuery query(Connection(stores.store(), store).database());
  query.prepare(QStringLiteral("SELECT Valor FROM Config WHERE Grupo=? AND Variable=?"));
  query.addBindValue(group);
  query.addBindValue(variable);
  // A failed query and a missing row both give nullopt.
  if (!query.exec() || !query.next()) {
    return std::nullopt;
  }
  return query.value(0).toString();
}

int PickerFixture::rowCount(const QString& store, const QString& table) {
  QSqlQuery query(Connection(stores.store(), store).database());
  // Returns -1 when the count cannot be read, which fails any test expecting a real count.
  if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !query.next()) {
    return -1;
  }
  return query.value(0).toInt();
}

pickers::PickerProperties ClientListProperties() {
  pickers::PickerProperties properties;
  properties.tabla = QStringLiteral("Clientes");
  properties.titulo = QStringLiteral("Cliente");
  properties.origen = QStringLiteral("QBX");
  // Each column gives a caption, the store field it reads, then a flag and a number. The captions
  // are what searchColumnEntries offers.
  properties.columns = {{{QStringLiteral("Teléfono"), QStringLiteral("Libre1"), true, 3},
                         {QStringLiteral("Nombre"), QStringLiteral("Libre2"), true, 3},
                         {QStringLiteral("Dirección"), QStringLiteral("Libre3"), true, 3}}};
  return properties;
}

pickers::PickerProperties OldClientProperties() {
  pickers::PickerProperties properties = ClientListProperties();
  properties.tabla = QStringLiteral("ClientesOld");
  properties.origen = QString(); // the data store: the union must still read the main store
  // ClientesOld names its fields Cliente1 to Cliente3, in the same caption order as the client
  // list.
  properties.columns[0].campo = QStringLiteral("Cliente1");
  properties.columns[1].campo = QStringLiteral("Cliente2");
  properties.columns[2].campo = QStringLiteral("Cliente3");
  return properties;
}

pickers::PickerProperties PrinterProperties() {
  pickers::PickerProperties properties;
  properties.tabla = QStringLiteral("Impresoras");
  properties.titulo = QStringLiteral("Impresoras");
  properties.columns = {{{QStringLiteral("Tipo"), QStringLiteral("Tipo"), true, 3},
                         {QStringLiteral("Impresora"), QStringLiteral("Impresora"), true, 3},
                         {QStringLiteral("Total"), QStringLiteral("Total"), false, 4}}};
  return properties;
}

QStringList ColumnValues(const pickers::PickerController& picker, int column) {
  QStringList values;
  for (const QStringList& row : picker.rows()) {
    // QStringList::value gives an empty string for a row shorter than the column asked for.
    values << row.value(column);
  }
  return values;
}

} // namespace pickers_test
