#include "services/Dialogs.h"

namespace services {

QString messageKindName(MessageKind kind) {
  switch (kind) {
  case MessageKind::Critical:
    return QStringLiteral("critical");
  case MessageKind::Information:
    return QStringLiteral("information");
  case MessageKind::Question:
    return QStringLiteral("question");
  case MessageKind::Exclamation:
    return QStringLiteral("exclamation");
  case MessageKind::Plain:
    return QStringLiteral("message");
  }
  return QStringLiteral("message");
}

} // namespace services
