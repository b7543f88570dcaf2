#include "startup/PasswordGate.h"

#include "services/Dialogs.h"
#include "startup/PasswordEntry.h"
#include "startup/StartupTexts.h"

namespace startup {

PasswordGate::PasswordGate(QString storedPassword, bool portugueseMode, services::Dialogs& dialogs,
                           PasswordEntry& entry)
    : m_storedPassword(std::move(storedPassword)), m_portugueseMode(portugueseMode),
      m_dialogs(dialogs), m_entry(entry) {}

bool PasswordGate::run() {
  const QString caption =
      TranslateStartupText(QStringLiteral("Clave de administración"), m_portugueseMode);
  const QString prompt =
      TranslateStartupText(QStringLiteral("Indique la clave de administración:"), m_portugueseMode);
  const QString wrong =
      TranslateStartupText(QStringLiteral("Clave de administración INCORRECTA."), m_portugueseMode);
  for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
    if (m_entry.enterPassword(caption, prompt) == m_storedPassword) {
      return true;
    }
    m_dialogs.message(services::MessageKind::Exclamation, QString(), wrong);
  }
  return false;
}

} // namespace startup
