#pragma once

#include "services/Dialogs.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace testing_support {

// Records what the program says to the operator and answers from prepared lists.
class FakeDialogs : public services::Dialogs {
 public:
  struct Shown {
    services::MessageKind kind;
    QString title;
    QString prompt;
  };

  QStringList answers;     // "Si" or "No" per question; "No" when none is left
  QStringList openWindows; // captions bringWindowToTop finds

  std::vector<Shown> shown;

  void message(services::MessageKind kind, const QString& title, const QString& prompt) override;
  bool question(const QString& title, const QString& prompt) override;
  bool bringWindowToTop(const QString& caption) override;
};

} // namespace testing_support
