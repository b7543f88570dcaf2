#pragma once

#include "pickers/DescriptionEntry.h"
#include "pickers/PickerContext.h"
#include "pickers/PickerController.h"
#include "pickers/PickerProperties.h"
#include "services/RunSettings.h"
#include "support/FakeDialogs.h"
#include "support/InvoiceFixture.h"

#include <QStringList>

#include <optional>

namespace pickers_test {

// The text entry behind the keyboard button: answers from a list, records what it was given.
class FakeDescriptionEntry : public pickers::DescriptionEntry {
 public:
  std::optional<QString> answer;
  QStringList givenTexts;

  std::optional<QString> enterDescription(const QString& initialText) override {
    givenTexts << initialText;
    return answer;
  }
};

// Stores with the clients of tests/fixtures/pickers/clients.sql and a run to pick in.
class PickerFixture {
 public:
  PickerFixture();

  testing_support::InvoiceFixture stores;
  services::RunSettings run;
  testing_support::FakeDialogs dialogs;
  FakeDescriptionEntry keyboard;
  QStringList installedPrinters;

  pickers::PickerContext context();
  void setSetting(const QString& store, const QString& group, const QString& variable,
                  const QString& value);
  // The value of a Config row, or nothing when there is none.
  std::optional<QString> setting(const QString& store, const QString& group,
                                 const QString& variable);
  int rowCount(const QString& store, const QString& table);
};

// The client picker over the client file, as the launcher sets it up (second column captioned
// "Nombre"), naming the main store as the client form does.
pickers::PickerProperties ClientListProperties();
// The picker over past sales and the old client table.
pickers::PickerProperties OldClientProperties();
// The printer picker.
pickers::PickerProperties PrinterProperties();

// The values of one grid column, row by row.
QStringList ColumnValues(const pickers::PickerController& picker, int column = 0);

} // namespace pickers_test
