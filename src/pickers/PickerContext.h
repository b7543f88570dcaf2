#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace services {
class Dialogs;
class Store;
struct RunSettings;
} // namespace services

namespace pickers {

class DescriptionEntry;

// What a picker needs from the run it belongs to.
struct PickerContext {
  const services::Store& store;
  services::Dialogs& dialogs;
  const services::RunSettings& run;
  QString applicationFolder;
  // The keyboard button's text entry; none: the button does nothing.
  DescriptionEntry* descriptionEntry = nullptr;
  // The device names of the printers installed on this computer.
  std::function<QStringList()> installedPrinters;
};

} // namespace pickers
