/*
 * Holds the picker's fixed table of Spanish texts and their Portuguese versions, plus the single
 * call the picker uses to translate through it. The table is built on the first call and shared
 * from then on. Each lookup passes the run's Portuguese flag along, so the table decides whether
 * to translate.
 */
#include "pickers/PickerTexts.h"

#include "services/text/TranslationTable.h"

namespace pickers {

// Callers get a reference to the one shared table, never a table of their own.
const services::TranslationTable& PickerTranslationTable() {
  // This is a function-local static, so it is built once on first use, its initialisation is
  // thread-safe under C++11, and later calls return it as it is. Some pairs are the same on both
  // sides, for example "Cancelar" and "Total", so those captions come out unchanged in Portuguese
  // mode. "&Aceptar" has its own pair, and that pair drops the '&' marker.
  static const services::TranslationTable table({
      {QStringLiteral("Consulta de"), QStringLiteral("Consulta de")},
      {QStringLiteral("Buscar"), QStringLiteral("Pesquisar")},
      {QStringLiteral("&Aceptar"), QStringLiteral("Aceitar")},
      {QStringLiteral("Aceptar"), QStringLiteral("Aceitar")},
      {QStringLiteral("Cancelar"), QStringLiteral("Cancelar")},
      {QStringLiteral("Seleccione plano"), QStringLiteral("Seleccione plano")},
      {QStringLiteral("CUENTAS"), QStringLiteral("CONTAS")},
      {QStringLiteral("Seleccione tarifa"), QStringLiteral("Seleccione preços")},
      {QStringLiteral("Tarifa Normal"), QStringLiteral("Preço normal")},
      {QStringLiteral("Seleccione cliente"), QStringLiteral("Seleccione cliente")},
      {QStringLiteral("leyendo las líneas"), QStringLiteral("lendo as linhas")},
      {QStringLiteral("Aviso al usuario"), QStringLiteral("Aviso ao utilizador")},
      {QStringLiteral("Seleccione impuesto"), QStringLiteral("Seleccione imposto")},
      {QStringLiteral("Total"), QStringLiteral("Total")},
      {QStringLiteral("Ticket"), QStringLiteral("Ticket")},
      {QStringLiteral("A4 / A5"), QStringLiteral("A4 / A5")},
      {QStringLiteral("Cargar"), QStringLiteral("Carregar")},
      {QStringLiteral("Factura"), QStringLiteral("Factura")},
      {QStringLiteral("Descripción:"), QStringLiteral("Descrição:")},
      {QStringLiteral("Vales"), QStringLiteral("Vales")},
      {QStringLiteral("No se pudo añadir el VALE."),
       QStringLiteral("Não foi possível adicionar o VALE.")},
      {QStringLiteral("Imposible"), QStringLiteral("Impossível")},
      {QStringLiteral("¿Está seguro de querer CARGAR el vale"),
       QStringLiteral("Tem a certeza que quer CARREGAR o vale")},
      {QStringLiteral("de total"), QStringLiteral("com o total de")},
      {QStringLiteral("No se pudo cargar el VALE."),
       QStringLiteral("Não foi possível carregar o VALE.")},
      {QStringLiteral("¿Está seguro de querer ELIMINAR el vale"),
       QStringLiteral("Tem a certeza que quer ELIMINAR o vale")},
      {QStringLiteral("No se pudo eliminar el VALE."),
       QStringLiteral("Não foi possível eliminar o VALE.")},
      {QStringLiteral("No se pudo imprimir el VALE."),
       QStringLiteral("Não foi possível imprimir o VALE.")},
      {QStringLiteral("¿Está seguro de querer IMPRIMIR el vale"),
       QStringLiteral("Tem a certeza que quer IMPRIMIR o vale")},
      {QStringLiteral("¿Desea IMPRIMIR el vale"), QStringLiteral("Deseja imprimir o vale")},
  });
  // The reference stays valid for the rest of the program because the table is static.
  return table;
}

QString TranslatePickerText(const QString& text, bool portugueseMode) {
  // Every call goes through the same shared table, and the flag is passed on unchanged.
  return PickerTranslationTable().translate(text, portugueseMode);
}

} // namespace pickers
