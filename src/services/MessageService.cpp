#include "services/MessageService.h"

namespace services {

void MessageService::ShowMessage(const QString& kind, const QString& title, const QString& prompt,
                                 const QString& extra) {
  m_lastKind = kind;
  m_lastTitle = title;
  m_lastPrompt = prompt;
  m_lastExtra = extra;
  if (kind == QStringLiteral("critical")) {
    m_dialogs.message(MessageKind::Critical, title, prompt);
  } else if (kind == QStringLiteral("information")) {
    m_dialogs.message(MessageKind::Information, title, prompt);
  } else if (kind == QStringLiteral("question")) {
    m_lastAnswer = m_dialogs.question(title, prompt) ? QStringLiteral("Si") : QStringLiteral("No");
  }
}

} // namespace services
