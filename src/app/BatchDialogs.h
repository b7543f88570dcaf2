#pragma once

#include "services/Dialogs.h"

#include <QStringList>

#include <cstdio>

namespace app {

// The operator of a batch run: each message or question is one line on standard error, and
// questions take the next prepared answer ("No" when none is left).
class BatchDialogs : public services::Dialogs {
 public:
  explicit BatchDialogs(QStringList answers, std::FILE* errors = stderr);

  void message(services::MessageKind kind, const QString& title, const QString& prompt) override;
  bool question(const QString& title, const QString& prompt) override;
  bool bringWindowToTop(const QString& caption) override;

  // One line of a batch run, "kind | title | text", each part on one line.
  static QByteArray formatLine(const QStringList& parts);

 private:
  QStringList m_answers;
  std::FILE* m_errors;

  void writeLine(const QStringList& parts);
};

} // namespace app
