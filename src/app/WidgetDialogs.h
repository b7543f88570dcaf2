#pragma once

#include "services/Dialogs.h"

namespace app {

// The operator at the counter: message boxes, questions, the tool's own windows.
class WidgetDialogs : public services::Dialogs {
 public:
  explicit WidgetDialogs(bool portugueseMode) : m_portugueseMode(portugueseMode) {}

  void message(services::MessageKind kind, const QString& title, const QString& prompt) override;
  bool question(const QString& title, const QString& prompt) override;
  bool bringWindowToTop(const QString& caption) override;

 private:
  bool m_portugueseMode;
};

} // namespace app
