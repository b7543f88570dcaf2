#pragma once

#include <QString>

namespace services {

enum class MessageKind { Critical, Information, Question, Exclamation, Plain };

// Every exchange with the operator passes through here, so the windowed run, the batch run and the
// tests can each answer in their own way.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void message(MessageKind kind, const QString& title, const QString& prompt) = 0;
  // True when the operator answers "Si".
  virtual bool question(const QString& title, const QString& prompt) = 0;
  // Brings the tool's own top-level window with exactly this caption to the top; false when none.
  virtual bool bringWindowToTop(const QString& caption) = 0;
};

QString messageKindName(MessageKind kind);

} // namespace services
