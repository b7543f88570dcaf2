#pragma once

#include "services/Dialogs.h"

#include <QString>

namespace services {

// Message boxes by kind word ("critical", "information", "question"), remembering the last message
// and the answer of the last question ("Si" or "No").
class MessageService {
 public:
  explicit MessageService(Dialogs& dialogs) : m_dialogs(dialogs) {}

  void ShowMessage(const QString& kind, const QString& title, const QString& prompt,
                   const QString& extra = {});

  const QString& lastKind() const { return m_lastKind; }
  const QString& lastTitle() const { return m_lastTitle; }
  const QString& lastPrompt() const { return m_lastPrompt; }
  const QString& lastExtra() const { return m_lastExtra; }
  const QString& lastAnswer() const { return m_lastAnswer; }

 private:
  Dialogs& m_dialogs;
  QString m_lastKind;
  QString m_lastTitle;
  QString m_lastPrompt;
  QString m_lastExtra;
  QString m_lastAnswer;
};

} // namespace services
