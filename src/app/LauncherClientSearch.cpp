#include "app/LauncherClientSearch.h"

#include "pickers/QueryLauncher.h"

namespace app {

std::optional<QString> LauncherClientSearch::pickClient(const QString& keyBoxText) {
  return pickers::Consultar(m_context, m_presenter, QStringLiteral("Clientes"), keyBoxText,
                            QStringLiteral("QBX"));
}

} // namespace app
