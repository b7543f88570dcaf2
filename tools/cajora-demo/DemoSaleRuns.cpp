#include "DemoSaleRuns.h"

#include "DemoSales.h"
#include "DemoShop.h"

#include <QStringList>

#include <map>

namespace demo {

namespace {

// The fields argument: fields by number, the others empty; the password is never asked.
QString fieldsText(std::map<int, QString> values) {
  values[0] = QStringLiteral("SINCLAVE");
  values[18] = QStringLiteral("4");
  QStringList fields;
  for (int index = 0; index <= values.rbegin()->first; ++index) {
    const auto found = values.find(index);
    fields.append(found == values.end() ? QString() : found->second);
  }
  return fields.join(QLatin1Char('|'));
}

QString spanish(int code, const QString& series, std::map<int, QString> more = {}) {
  more[2] = QStringLiteral("N");
  more[3] = QStringLiteral("N");
  more[15] = QString::number(code);
  more[16] = series;
  return fieldsText(std::move(more));
}

QString portuguese(int code, const QString& series, std::map<int, QString> more = {}) {
  more[2] = QStringLiteral("S");
  more[3] = QStringLiteral("N");
  more[15] = QString::number(code);
  more[16] = series;
  return fieldsText(std::move(more));
}

} // namespace

std::vector<DemoSaleRun> DemoSaleRuns() {
  const DemoTicketBai ticketBai = DemoTicketBaiSignature();
  return {
      {QStringLiteral("factura-125"), spanish(125, QStringLiteral("A")),
       QStringLiteral("Venta española: desglose de impuestos al 10 % y al 21 %, pago en efectivo "
                      "con cambio"),
       QStringLiteral("Cuota Imp.")},
      {QStringLiteral("factura-126"), spanish(126, QStringLiteral("A")),
       QStringLiteral("Venta española a una empresa, pagada con tarjeta, con una línea devuelta"),
       QStringLiteral("Devolución tornillo")},
      {QStringLiteral("fatura-simplificada-128"), portuguese(128, QStringLiteral("FS")),
       QStringLiteral("Fatura simplificada portuguesa con los ficheros de diseño de la tienda"),
       QStringLiteral("Fatura simplificada")},
      {QStringLiteral("fatura-131"),
       portuguese(131, QStringLiteral("FT"), {{1, CopiesProfileFile}, {19, QStringLiteral("S")}}),
       QStringLiteral("Fatura portuguesa desde el segundo terminal (campo 1 COPIAS.INI, "
                      "SEGUNDO TICKET): Original, Duplicado y Triplicado"),
       QStringLiteral("Triplicado")},
      {QStringLiteral("fatura-anulada-132"), portuguese(132, QStringLiteral("FS")),
       QStringLiteral("Fatura simplificada portuguesa anulada: ANULADA en el bloque del cliente"),
       QStringLiteral("ANULADA")},
      {QStringLiteral("nota-credito-133"), portuguese(133, QStringLiteral("NC")),
       QStringLiteral("Nota de crédito portuguesa de una devolución: sin pagado ni cambio"),
       QStringLiteral("Nota Crédito")},
      {QStringLiteral("venda-dinheiro-136"), portuguese(136, QStringLiteral("P")),
       QStringLiteral("Venta portuguesa de 2012 aún sin documento: al imprimirla recibe su número "
                      "de venda dinheiro y la firma del firmador de demostración; la segunda "
                      "impresión muestra el documento guardado"),
       QStringLiteral("Processado por programa certificado")},
      {QStringLiteral("ticketbai-134"),
       spanish(static_cast<int>(ticketBai.code), ticketBai.series, {{57, QStringLiteral("S")}}),
       QStringLiteral("Venta TicketBAI: cliente del texto firmado, identificador y código QR"),
       ticketBai.identifier},
      {QStringLiteral("versiones-135"),
       spanish(135, QStringLiteral("A"), {{4, QStringLiteral("1")}, {5, QStringLiteral("S")}}),
       QStringLiteral("Versiones archivadas de la venta 135 (fondo azul; >>> pasa a la siguiente)"),
       QStringLiteral("Menú del día"), false},
      {QStringLiteral("pretickets-135"),
       spanish(135, QStringLiteral("A"), {{6, QStringLiteral("1")}, {7, QStringLiteral("S")}}),
       QStringLiteral("Pretickets de la venta 135, la cuenta de la mesa 7 por rondas"),
       QStringLiteral("Agua mineral"), false},
      {QStringLiteral("factura-127"), spanish(127, QStringLiteral("A")),
       QStringLiteral("Venta española de 42 líneas: dos hojas con \"Suma y sigue...\""),
       QStringLiteral("Suma y sigue...")},
      {QStringLiteral("factura-129"), spanish(129, QStringLiteral("A")),
       QStringLiteral("Venta española de 30 líneas"), QStringLiteral("ART030")},
      {QStringLiteral("factura-130"), spanish(130, QStringLiteral("A")),
       QStringLiteral("Venta española de 1.000 líneas en muchas hojas"), QStringLiteral("ART999")},
  };
}

} // namespace demo
