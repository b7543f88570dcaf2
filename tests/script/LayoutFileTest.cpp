// A layout file written the way shops write them, evaluated the way the
// application does: add the file, then ask for each element property.

#include "TestEngine.h"

#include "script/SourceText.h"

#include <gtest/gtest.h>

namespace script::test {
namespace {

const char* const ShopLayout = R"vbs(' Layout for Ferreteria Lopez - A5 invoice
' Copied from the sample and adapted by Maria, 2023
Option Explicit

Const MOSTRAR_LOGO = True
Const MARGEN_IZQ = 567        ' 1 cm in twips
Dim Tienda, Moneda, AnchoPagina

Tienda = "Ferreteria Lopez"
Moneda = "EUR"
AnchoPagina = 8391

Function Centrar(ancho)
    ' Left position that centres an element of this width
    Centrar = (AnchoPagina - ancho) \ 2
End Function

Function Importe(valor)
    Importe = FormatNumber(valor, 2) & " " & Moneda
End Function

Dim lbl_1_Caption, lbl_1_Left, lbl_2_Caption, lbl_8_Visible
Dim txtFecha_Top, txtFecha_Left, LineLibre_3_X1, LineLibre_3_X2
Dim lbl_Total_Caption, lbl_Pie_Caption, imgLogo_Visible, lbl_IVA_Caption

lbl_1_Caption = UCase(Tienda) & " - " & "C/ Mayor, 12"
lbl_1_Left = Centrar(4000)
lbl_2_Caption = "Tel. " & "91 555 12 34"

If MOSTRAR_LOGO Then
    imgLogo_Visible = True
    txtFecha_Top = 1440 + 120
Else
    imgLogo_Visible = False
    txtFecha_Top = 720
End If
txtFecha_Left = MARGEN_IZQ * 2

lbl_8_Visible = (Len(Tienda) > 30)
LineLibre_3_X1 = MARGEN_IZQ
LineLibre_3_X2 = AnchoPagina - MARGEN_IZQ

Dim iva : iva = 21
lbl_IVA_Caption = "IVA " & iva & "%"
lbl_Total_Caption = Importe(1234.5 * (1 + iva / 100))
lbl_Pie_Caption = "Gracias por su compra" & vbCrLf & _
                  "Devoluciones: 15 dias"
)vbs";

TEST(LayoutFileTest, ShopLayoutGivesTheValuesVBScriptWould) {
  const struct {
    const char* name;
    const char* text;
  } expected[] = {
      {"lbl_1_Caption", "FERRETERIA LOPEZ - C/ Mayor, 12"},
      {"lbl_1_Left", "2195"},
      {"lbl_2_Caption", "Tel. 91 555 12 34"},
      {"imgLogo_Visible", "True"},
      {"txtFecha_Top", "1560"},
      {"txtFecha_Left", "1134"},
      {"lbl_8_Visible", "False"},
      {"LineLibre_3_X1", "567"},
      {"LineLibre_3_X2", "7824"},
      {"lbl_IVA_Caption", "IVA 21%"},
      {"lbl_Total_Caption", "1.493,75 EUR"},
      {"lbl_Pie_Caption", "Gracias por su compra\r\nDevoluciones: 15 dias"},
      {"lbl_3_Caption", ""},
  };
  const QLocale spanish(QLocale::Spanish, QLocale::Spain);
  Engine engine = makeEngine();
  engine.setLocale(spanish);
  const QString code = SourceText::fromBytes(QByteArray(ShopLayout));
  for (int printing = 1; printing <= 2; ++printing) {
    const auto added = engine.addCode(code);
    ASSERT_TRUE(added.has_value()) << added.error().toString().toStdString();
    for (const auto& e : expected) {
      const auto value = engine.evaluate(QString::fromUtf8(e.name));
      ASSERT_TRUE(value.has_value()) << e.name;
      EXPECT_EQ(value->toText(spanish), QString::fromUtf8(e.text))
          << e.name << " in printing " << printing;
    }
  }
}

TEST(LayoutFileTest, MistakeInTheFileIsReportedWhereItIs) {
  QString code = SourceText::fromBytes(QByteArray(ShopLayout));
  code.replace(QStringLiteral("lbl_1_Left = Centrar(4000)"),
               QStringLiteral("lbl_1_Left = Centrar(4000"));
  Engine engine = makeEngine();
  const auto added = engine.addCode(code);
  ASSERT_FALSE(added.has_value());
  EXPECT_EQ(added.error().kind, Error::Kind::Syntax);
  EXPECT_EQ(added.error().number, 1006);
  EXPECT_EQ(added.error().line, 27);
  EXPECT_EQ(added.error().column, 26);
}

} // namespace
} // namespace script::test
