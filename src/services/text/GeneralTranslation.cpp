#include "services/text/GeneralTranslation.h"

#include "services/text/TranslationTable.h"

namespace services {

const TranslationTable& GeneralTranslationTable() {
  static const TranslationTable table({
      {QStringLiteral("Cargando ticket"), QStringLiteral("Carregando ticket")},
      {QStringLiteral("No existe el ticket indicado."),
       QStringLiteral("Não existe o ticket indicado.")},
      {QStringLiteral("Actualizando la cuenta abierta"),
       QStringLiteral("Actualizando a conta em aberto")},
      {QStringLiteral("No fue posible guardar las cuentas abiertas, deberá cerrarlas o anularlas "
                      "antes de salir."),
       QStringLiteral("Não foi possível guardar as contas abertas , deve fecha-las ou anula-las "
                      "antes de sair.")},
      {QStringLiteral("¿Desea reparar la base de datos?"),
       QStringLiteral("Deseja reparar a base de dados?")},
      {QStringLiteral("No se tiene definida ninguna impresora de tickets."),
       QStringLiteral("Não está configurada nenhuma impressora de tickets.")},
      {QStringLiteral("No se pudo regularizar el producto"),
       QStringLiteral("Não se pode regularizar o produto")},
      {QStringLiteral("debido a que la base de datos de su stock no pudo ser accedida."),
       QStringLiteral("devido a que a base de dados do seu stock não pode ser acedida.")},
      {QStringLiteral("Información"), QStringLiteral("Informação")},
      {QStringLiteral(
           "No se pudo imprimir el cierre por problemas en los puertos de impresora configurados."),
       QStringLiteral("Não se pode imprimir o fecho por problemas nas portas da impressora.")},
      {QStringLiteral("Indique si lo desea la dirección e-mail destino, que será almacenada para "
                      "posteriores envíos:"),
       QStringLiteral(
           "Indique se desejar o email de destino, que ficará guardado para próximos envios:")},
      {QStringLiteral("Destinatario"), QStringLiteral("Destinatário")},
      {QStringLiteral("Aviso al usuario"), QStringLiteral("Aviso ao utilizador")},
      {QStringLiteral("creando e-mail"), QStringLiteral("criando e-mail")},
      {QStringLiteral("Error"), QStringLiteral("Erro")},
      {QStringLiteral("Cortando papel"), QStringLiteral("Cortando o papel")},
      {QStringLiteral("accediendo al driver donde está configurada la impresora."),
       QStringLiteral("acedendo ao drive donde está configurada a impressora.")},
      {QStringLiteral("accediendo a los movimientos de almacenes"),
       QStringLiteral("acedendo aos movimentos de armazem")},
      {QStringLiteral("Ocurrió un error al regularizar el producto"),
       QStringLiteral("Ocorreu um erro a regularizar o produto")},
      {QStringLiteral("Ocurrió un error al recalcular el producto"),
       QStringLiteral("Ocorreu um erro ao recalcular o produto")},
      {QStringLiteral("Artículos"), QStringLiteral("Produtos")},
      {QStringLiteral("Familias"), QStringLiteral("Famílias")},
      {QStringLiteral("Caja"), QStringLiteral("Caixa")},
      {QStringLiteral("grabando consulta en disco duro"),
       QStringLiteral("gravando a consulta no disco duro")},
      {QStringLiteral("APERTURA DE CAJON"), QStringLiteral("ABERTURA DE GAVETA")},
      {QStringLiteral("Ene"), QStringLiteral("Jan")},
      {QStringLiteral("Feb"), QStringLiteral("Fev")},
      {QStringLiteral("Mar"), QStringLiteral("Mar")},
      {QStringLiteral("Abr"), QStringLiteral("Abr")},
      {QStringLiteral("May"), QStringLiteral("Mai")},
      {QStringLiteral("Jun"), QStringLiteral("Jun")},
      {QStringLiteral("Jul"), QStringLiteral("Jul")},
      {QStringLiteral("Ago"), QStringLiteral("Ago")},
      {QStringLiteral("Sep"), QStringLiteral("Set")},
      {QStringLiteral("Oct"), QStringLiteral("Out")},
      {QStringLiteral("Nov"), QStringLiteral("Nov")},
      {QStringLiteral("Dic"), QStringLiteral("Dez")},
      {QStringLiteral("COMB"), QStringLiteral("COMB")},
      {QStringLiteral("Código"), QStringLiteral("Código")},
      {QStringLiteral("Descripción"), QStringLiteral("Descrição")},
      {QStringLiteral("Nombre"), QStringLiteral("Nome")},
      {QStringLiteral("Familia"), QStringLiteral("Família")},
      {QStringLiteral("Clave"), QStringLiteral("Chave")},
      {QStringLiteral("Fecha"), QStringLiteral("Data")},
      {QStringLiteral("Cuenta"), QStringLiteral("Conta")},
      {QStringLiteral("Plano"), QStringLiteral("Plano")},
      {QStringLiteral("Origen"), QStringLiteral("Origem")},
      {QStringLiteral("Tipo"), QStringLiteral("Tipo")},
      {QStringLiteral("Producto"), QStringLiteral("Produto")},
      {QStringLiteral("Usuario"), QStringLiteral("Utilizador")},
      {QStringLiteral("Tarifa"), QStringLiteral("Preços")},
      {QStringLiteral("Venta"), QStringLiteral("Venda")},
      {QStringLiteral("Venta real"), QStringLiteral("Venda real")},
      {QStringLiteral("Formas de pago"), QStringLiteral("Modo de pagamento")},
      {QStringLiteral("Mesa"), QStringLiteral("Mesa")},
      {QStringLiteral("Entrada de stock"), QStringLiteral("Entrada de stock")},
      {QStringLiteral("Entrada"), QStringLiteral("Entrada")},
      {QStringLiteral("Salida"), QStringLiteral("Saída")},
      {QStringLiteral("Impuestos"), QStringLiteral("Impostos")},
      {QStringLiteral("Impuesto"), QStringLiteral("Imposto")},
      {QStringLiteral("Libre"), QStringLiteral("Livre")},
      {QStringLiteral("Teléfono"), QStringLiteral("Telefone")},
      {QStringLiteral("MINI"), QStringLiteral("MINI")},
      {QStringLiteral("CORTO"), QStringLiteral("CURTO")},
      {QStringLiteral("LARGO"), QStringLiteral("MUITO")},
      {QStringLiteral("EXTRA"), QStringLiteral("EXTRA")},
      {QStringLiteral("SOLO"), QStringLiteral("SÓ")},
      {QStringLiteral("FIN"), QStringLiteral("FIM")},
      {QStringLiteral("FINAL CONSULTA"), QStringLiteral("CONSULTA FINAL")},
      {QStringLiteral("Talla"), QStringLiteral("Tamanho")},
      {QStringLiteral("Tallas"), QStringLiteral("Tamanhos")},
      {QStringLiteral("Color"), QStringLiteral("Cor")},
      {QStringLiteral("Colores"), QStringLiteral("Cores")},
      {QStringLiteral("CAJORA"), QStringLiteral("CAJORA PT")},
      {QStringLiteral("Abono"), QStringLiteral("Devolução")},
      {QStringLiteral("Proveedor"), QStringLiteral("Fornecedor")},
      {QStringLiteral("Serie"), QStringLiteral("Série")},
      {QStringLiteral("actualizando abono"), QStringLiteral("actualizando o ticket de devolução")},
      {QStringLiteral("RESTO ABONO"), QStringLiteral("RESTO DEVOLUÇÃO")},
      {QStringLiteral("USADO PARA LA VENTA"), QStringLiteral("USADO PARA A VENDA")},
      {QStringLiteral("Se creó el ABONO"), QStringLiteral("Foi criando o TICKET DE DEVOLUÇÃO")},
      {QStringLiteral("con la diferencia entre el abono usado y el total de la venta realizada"),
       QStringLiteral(
           "com a diferença entre o ticket de devolução usado e o total da venda realizada")},
      {QStringLiteral("total"), QStringLiteral("total")},
      {QStringLiteral("Total"), QStringLiteral("Total")},
      {QStringLiteral("No tiene permisos para cargar esta venta."),
       QStringLiteral("Não tem permissões para carregar esta venda.")},
      {QStringLiteral("Para el correcto funcionamiento del programa se instalarán una serie de "
                      "controladores. Tras finalizar, puede ejecutar de nuevo el programa."),
       QStringLiteral("Para o correcto funcionamento do programa vão ser instalados uma série de "
                      "controladores. Quando finalizar, pode executar de novo o programa.")},
      {QStringLiteral("DESDE FICHA DE PRODUCTO"), QStringLiteral("DESDE FICHA DE PRODUTO")},
      {QStringLiteral("InstalaNuevasMesas.exe"), QStringLiteral("InstalaNovasMesas.exe")},
      {QStringLiteral("Derecho"), QStringLiteral("Direita")},
      {QStringLiteral("Izquierdo"), QStringLiteral("Esquerda")},
      {QStringLiteral("Centrado"), QStringLiteral("Centro")},
  });
  return table;
}

QString TablaTraduccion(const QString& text) {
  return GeneralTranslationTable().translate(text);
}

QString TraducirGeneral(const QString& text, bool portugueseMode) {
  return portugueseMode ? TablaTraduccion(text) : text;
}

} // namespace services
