/*
 * Runs the concept-mode description form and hands back its text. A controller gets a preset
 * reader that looks up each key's text in the terminal's settings, and the dialog is sized from
 * the run's screen. After the modal loop ends, the controller's tag decides the result.
 */
#include "description/DescriptionEntry.h"

#include "description/DescriptionController.h"
#include "description/DescriptionDialog.h"
#include "description/DescriptionLayout.h"
#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"
#include "services/text/TextFields.h"

namespace description {

QString ReadDescriptionPreset(const services::StoreConnection& profile, int key) {
  const auto value = services::ReadConfigValue(
      profile, services::settings::DescriptionPreset.withSuffix(QString::number(key)));
  // A missing value becomes an empty string, so a key without a preset still yields text.
  return value ? *value : QString();
}

std::optional<QString> RunConceptEntry(const QString& text, const services::RunSettings& run,
                                       const services::StoreConnection& profile, QWidget* parent) {
  DescriptionController controller(
      run.portugueseMode, [&profile](int key) { return ReadDescriptionPreset(profile, key); });
  controller.setConceptMode(true);
  controller.setText(text);
  DescriptionDialog dialog(controller, DescriptionLayout::forRun(run), parent);
  dialog.exec();
  // Only a tag of "1" counts as accepted; any other tag yields nothing.
  if (controller.tag() != QStringLiteral("1")) {
    return std::nullopt;
  }
  return services::RemoveQuotes(controller.text());
}

} // namespace description
