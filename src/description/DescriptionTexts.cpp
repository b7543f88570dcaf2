/*
 * Holds the form's Spanish-to-Portuguese text pairs in one table built on first use, and passes
 * each lookup, with the Portuguese switch, to that table.
 */
#include "description/DescriptionTexts.h"

#include "services/text/TranslationTable.h"

namespace description {

namespace {

const services::TranslationTable& Table() {
  // A function-local static is built once, on the first call; the language makes that first build
  // thread-safe, and later calls reuse the same table.
  static const services::TranslationTable table{
      {QStringLiteral("Ñ"), QStringLiteral("Ç")},
      {QStringLiteral("ñ"), QStringLiteral("ç")},
      {QStringLiteral("Descripción"), QStringLiteral("Descrição")},
      {QStringLiteral("Aceptar descripción con precio"),
       QStringLiteral("Aceitar descrição com preço")},
      {QStringLiteral("Aceptar comentario"), QStringLiteral("Aceitar comentário")},
      {QStringLiteral("Documento"), QStringLiteral("Documento")},
      {QStringLiteral("Proveedor"), QStringLiteral("Fornecedor")},
      {QStringLiteral("Aceptar"), QStringLiteral("Aceitar")},
      {QStringLiteral("Imprimiendo"), QStringLiteral("Imprimindo")},
      {QStringLiteral("No se pudo imprimir la comanda por problemas en los puertos de impresora "
                      "configurados."),
       QStringLiteral("Não se pode imprimir a comanda por problemas nas portas da impressora.")},
      {QStringLiteral("Cancelar"), QStringLiteral("Cancelar")},
      {QStringLiteral("Nota en cocina"), QStringLiteral("Nota cozinha")},
      {QStringLiteral("NOTA COCINA"), QStringLiteral("Nota cozinha")},
      {QStringLiteral("Nota Cocina"), QStringLiteral("Nota cozinha")},
      {QStringLiteral("Copias"), QStringLiteral("Cópias")},
      {QStringLiteral("Texto"), QStringLiteral("Texto")},
      {QStringLiteral("FIN"), QStringLiteral("FIM")},
      {QStringLiteral("USUARIO"), QStringLiteral("UTILIZADOR")},
      {QStringLiteral("Concepto"), QStringLiteral("Conceito")},
      {QStringLiteral("Comensales"), QStringLiteral("Comensales")},
      {QStringLiteral("CUENTA"), QStringLiteral("CONTA")},
      {QStringLiteral("Seleccionada:"), QStringLiteral("Seleccionada:")},
  };
  return table;
}

} // namespace

QString TranslateDescriptionText(const QString& text, bool portugueseMode) {
  // The whole lookup, including what comes back for a text not in the table, is left to the
  // table's translate.
  return Table().translate(text, portugueseMode);
}

} // namespace description
