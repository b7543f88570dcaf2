#include "startup/StartupTexts.h"

#include "services/text/TranslationTable.h"

namespace startup {

QString TranslateStartupText(const QString& text, bool portugueseMode) {
  static const services::TranslationTable table({
      {QStringLiteral("Clave de administración"), QStringLiteral("Chave de administração")},
      {QStringLiteral("Indique la clave de administración:"),
       QStringLiteral("Indique a chave de administração:")},
      {QStringLiteral("Clave de administración INCORRECTA."),
       QStringLiteral("Chave de administração INCORRECTA.")},
      {QStringLiteral("No se pudo leer la clave de administración."),
       QStringLiteral("Não foi possível ler a chave de administração.")},
      {QStringLiteral("No se pudo abrir la base de datos."),
       QStringLiteral("Não foi possível abrir a base de dados.")},
  });
  return table.translate(text, portugueseMode);
}

} // namespace startup
