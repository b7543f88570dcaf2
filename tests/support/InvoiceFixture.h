#pragma once

#include "services/store/Store.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testing_support {

// Empty stores made from the embedded schema in a temporary folder, filled from small SQL fixture
// files, and opened on the four connections. A fixture file holds statements ending in ";" at a
// line end; a line "-- store: data" (qbx, data, profile, master) sends what follows to that store.
class InvoiceFixture {
 public:
  InvoiceFixture();
  ~InvoiceFixture();

  // Runs the statements of the fixture file; fails the current test on an error.
  void applyFile(const QString& path);
  void apply(const QString& sqlText);

  QString folder() const { return m_dir.path(); }
  // The store, opened at the first call; fails the current test when it cannot open.
  services::Store& store();

 private:
  QString storeFile(const QString& storeName) const;

  QTemporaryDir m_dir;
  std::unique_ptr<services::Store> m_store;
};

// The path of a file of tests/fixtures/invoice.
QString InvoiceFixturePath(const QString& name);

} // namespace testing_support
