/*
 * Holds the invoice form's Spanish-to-Portuguese table and the lookup that chooses between it and
 * the shared translation table. Outside Portuguese mode `TraducirTexto` hands the text back
 * untouched. In Portuguese mode it first checks whether the form table has a row whose key equals
 * the whole text. Only then does it let the form table translate; otherwise it falls back to the
 * shared `TablaTraduccion`. The form table is built on the first call and lives for the rest of
 * the run.
 */
#include "invoice/page/InvoiceTexts.h"

#include "services/text/GeneralTranslation.h"
#include "services/text/TranslationTable.h"

#include <algorithm>

namespace invoice {

// Returns a reference to one function-local static, so every caller shares the same table. Under
// the language's rules for local statics it is built exactly once, even if two threads call at the
// same time.
const services::TranslationTable& InvoiceTranslationTable() {
  // Keys compare whole and case-sensitively, first match wins: the order is kept as the form has
  // always had it.
  static const services::TranslationTable table{
      {QStringLiteral("Impresión"), QStringLiteral("Impressão")},
      {QStringLiteral("La impresión se hace en A5, salvo que conteste SÍ a la pregunta ¿Imprimir "
                      "en tamaño A4?"),
       QStringLiteral("Impressão se faz em A5 salvo se contestas Sim á pergunta, Imprimir em "
                      "tamanho A4?")},
      {QStringLiteral("¿Imprimir en tamaño A4 o en tamaño A5?"),
       QStringLiteral("Imprimir em tamanho A4 ou em tamanho A5?")},
      {QStringLiteral("La impresión en A5 se hace en apaisado, salvo que conteste SÍ a la pregunta "
                      "¿Imprimir en vertical?"),
       QStringLiteral("A impressão em A5 se faz horizontal, salvo se contesta SIM á pergunta. "
                      "Imprimir em vertical?")},
      {QStringLiteral("¿Imprimir en vertical o en horizontal?"),
       QStringLiteral("Imprimir em vertical ou horizontal?")},
      {QStringLiteral("¿Desea el desglose de impuestos?"),
       QStringLiteral("Deseja ver os impostos?")},
      {QStringLiteral("Venta"), QStringLiteral("Venda")},
      {QStringLiteral("Fecha"), QStringLiteral("Data")},
      {QStringLiteral("Impuestos incluidos"), QStringLiteral("Impostos incluídos")},
      {QStringLiteral("Imp."), QStringLiteral("Imp.")},
      {QStringLiteral("Pagado"), QStringLiteral("Pago")},
      {QStringLiteral("Cambio"), QStringLiteral("Troco")},
      {QStringLiteral("Omitir membrete"), QStringLiteral("Omitir cabeçalho")},
      {QStringLiteral("A4/A5"), QStringLiteral("A4/A5")},
      {QStringLiteral("Ticket"), QStringLiteral("Ticket")},
      {QStringLiteral("&Cerrar"), QStringLiteral("Fe&char")},
      {QStringLiteral("Unidades"), QStringLiteral("Unidades")},
      {QStringLiteral("Código"), QStringLiteral("Código")},
      {QStringLiteral("Producto"), QStringLiteral("Produto")},
      {QStringLiteral("Subtotal"), QStringLiteral("Subtotal")},
      {QStringLiteral("Imp (%)"), QStringLiteral("Imp (%)")},
      {QStringLiteral("Cliente"), QStringLiteral("Cliente")},
      {QStringLiteral("Vendedor"), QStringLiteral("Vendedor")},
      {QStringLiteral("Base               % Imp.           Cuota Imp."),
       QStringLiteral("Base               % Imp.           Cuota Imp.")},
      {QStringLiteral("Dato"), QStringLiteral("Dado")},
      {QStringLiteral("Página"), QStringLiteral("Página")},
      {QStringLiteral("Suma y sigue..."), QStringLiteral("Soma e segue...")},
      {QStringLiteral("BASE"), QStringLiteral("BASE")},
      {QStringLiteral("% IMP."), QStringLiteral("% IMP.")},
      {QStringLiteral("IMPUESTOS"), QStringLiteral("IMPOSTOS")},
      {QStringLiteral("TOTAL"), QStringLiteral("TOTAL")},
      {QStringLiteral("Núm.: "), QStringLiteral("Nº: ")},
      {QStringLiteral("Cuenta/mesa"), QStringLiteral("Conta/mesa")},
      {QStringLiteral("Precio Unitario"), QStringLiteral("Preço Unit")},
      {QStringLiteral("No se puede imprimir A4/A5 sin indicar datos de cliente final."),
       QStringLiteral("Não se pode imprimir A4/A5 sem indicar os dados do cliente final.")},
      // The print job asks and tells in these words.
      {QStringLiteral("¿Imprimir en tamaño A4? En otro caso, se imprime en A5."),
       QStringLiteral("Imprimir em tamanho A4? Caso contrário, imprime-se em A5.")},
      {QStringLiteral("¿Imprimir en vertical? En otro caso, se imprime en horizontal."),
       QStringLiteral("Imprimir em vertical? Caso contrário, imprime-se em horizontal.")},
      {QStringLiteral("Cuota Imp."), QStringLiteral("Valor Imp.")},
      {QStringLiteral("Código de Producto"), QStringLiteral("Código do Produto")},
      {QStringLiteral("No hay ninguna venta que imprimir."),
       QStringLiteral("Não há nenhuma venda para imprimir.")},
      {QStringLiteral("La clave de la venta no es un número: "),
       QStringLiteral("A chave da venda não é um número: ")},
      {QStringLiteral("La factura se imprimió, pero no se pudo marcar como impresa: "),
       QStringLiteral("A fatura foi impressa, mas não foi possível marcá-la como impressa: ")},
      {QStringLiteral("No hay ninguna impresora instalada. La factura se ha guardado en "),
       QStringLiteral("Não há nenhuma impressora instalada. A fatura foi guardada em ")},
      {QStringLiteral("No se pudo imprimir la factura; no se marca como impresa. "),
       QStringLiteral("Não foi possível imprimir a fatura; não é marcada como impressa. ")},
      {QStringLiteral("No se pudo imprimir en "), QStringLiteral("Não foi possível imprimir em ")},
      {QStringLiteral("No se pudo guardar el cliente: "),
       QStringLiteral("Não foi possível guardar o cliente: ")},
      {QStringLiteral("La venta tiene un importe dañado; no se imprime ni se marca."),
       QStringLiteral("A venda tem um valor danificado; não é impressa nem marcada.")},
  };
  // The reference stays valid after return because the table is static. Callers can keep it or
  // read its rows without copying.
  return table;
}

// Example in Portuguese mode: "Venta" has a form row and becomes "Venda". A text the form table
// lacks, such as a shop's own caption default, is looked up in the shared table instead.
QString TraducirTexto(const QString& text, bool portugueseMode) {
  // Spanish mode consults neither table, so even texts both tables know come back exactly as
  // given.
  if (!portugueseMode) {
    return text;
  }
  // Rows are scanned for a key equal to the whole text, compared case-sensitively. A caption with
  // an extra space or in other capitals has no row and goes to the shared table.
  const auto& rows = InvoiceTranslationTable().rows();
  // Rows whose Portuguese equals the Spanish, such as "Subtotal" or "TOTAL", still count as form
  // text. They come back unchanged, and the shared table is never asked about them. The scan only
  // decides which table answers; the form table's own translate then looks the text up again.
  const bool formText = std::any_of(rows.cbegin(), rows.cend(),
                                    [&text](const auto& row) { return row.first == text; });
  // The shop-caption defaults ("Impuestos", "Código de Producto") have no row of the form's own;
  // a Portuguese invoice must not show them in Spanish, and the shared table knows them.
  return formText ? InvoiceTranslationTable().translate(text) : services::TablaTraduccion(text);
}

} // namespace invoice
