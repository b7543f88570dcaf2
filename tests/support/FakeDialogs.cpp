#include "support/FakeDialogs.h"

namespace testing_support {

void FakeDialogs::message(services::MessageKind kind, const QString& title, const QString& prompt) {
  shown.push_back({kind, title, prompt});
}

bool FakeDialogs::question(const QString& title, const QString& prompt) {
  shown.push_back({services::MessageKind::Question, title, prompt});
  return !answers.isEmpty() && answers.takeFirst() == QStringLiteral("Si");
}

bool FakeDialogs::bringWindowToTop(const QString& caption) {
  return openWindows.contains(caption);
}

} // namespace testing_support
