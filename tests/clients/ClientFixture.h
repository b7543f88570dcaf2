#pragma once

#include "clients/ClientEntryController.h"
#include "clients/ClientSearch.h"
#include "services/store/StoreConnection.h"
#include "support/FakeDialogs.h"
#include "support/TempShop.h"

#include <QVariantList>

#include <memory>
#include <optional>

namespace clients_testing {

// Answers the pickers from prepared values and records what it was asked.
class FakeClientSearch : public clients::ClientSearch {
 public:
  std::optional<QString> client;
  std::optional<QString> country;
  QStringList asked;

  std::optional<QString> pickClient(const QString& keyBoxText) override {
    asked << keyBoxText;
    return client;
  }
  std::optional<QString> pickCountry() override { return country; }
};

// Runs one statement with bound values; fails the test when it cannot.
void Exec(const services::StoreConnection& connection, const QString& sql,
          const QVariantList& values = {});

// The demo shop with its clients moved to Clientes (or not), a few more clients, sales and old
// clients, and an application folder for marker files.
class ClientShop {
 public:
  explicit ClientShop(bool clientsMoved = true);

  testing_support::TempShop shop;
  testing_support::FakeDialogs dialogs;
  FakeClientSearch search;
  services::RunSettings run;

  clients::ClientEntryContext context();
  // A controller opened on the given invoice lines and activated, as the form does.
  std::unique_ptr<clients::ClientEntryController> open(const std::array<QString, 4>& lines = {});
  void addMarker(const QString& fileName);
};

} // namespace clients_testing
