#include "DemoLayoutFiles.h"

#include <QDir>
#include <QFile>

namespace demo {

namespace {

const char* const HeaderFile = R"vbs(' A4A5personalizadaC.txt - Cabecera de la factura portuguesa
' Tienda de demostración. Revisado por Carmen (encargada), marzo 2026.
' Las medidas van en twips: 567 twips = 1 cm. La cabecera es igual en A4 y en A5.

Const AZUL_OSCURO = &H663300     ' en Windows el rojo va en el byte bajo: &HBBGGRR
Const GRANATE = &H1A1A80

' Título del documento en azul, un punto más grande, pegado al margen
lbl_1_Top = 60
lbl_1_Left = 120
lbl_1_Width = 2260
lbl_1_FontSize = 11
lbl_1_FontBold = True
lbl_1_ForeColor = AZUL_OSCURO

' Número y fecha: rótulos a la portuguesa
lbl_50_Caption = "Nº"
lbl_8_Caption = "Data"
txtFecha_FontItalic = True
txtHora_FontItalic = True

' Original, Duplicado o Triplicado: bien visible bajo el número
lblOriginalDuplicado_Left = 840
lblOriginalDuplicado_Width = 1440
lblOriginalDuplicado_Height = 240
lblOriginalDuplicado_FontBold = True
lblOriginalDuplicado_ForeColor = GRANATE

' En Portugal el cliente se encabeza así
lbl_0_Caption = "Exmo.(s) Sr.(s)"
lbl_0_FontBold = True
lbl_0_ForeColor = AZUL_OSCURO

' El bloque de la empresa se encabeza con su nombre de emisor; el vendedor se nombra a la
' derecha del rótulo, sin su código
lbl_2_Caption = "Emitente"
lbl_2_Width = 1500
lbl_2_FontBold = True
lbl_2_ForeColor = AZUL_OSCURO
lblCodigoVendedor_Visible = False
lblNombreVendedor_Left = 8950
lblNombreVendedor_Top = 120
lblNombreVendedor_Width = 1800
lblNombreVendedor_FontItalic = True
)vbs";

const char* const DetailFile = R"vbs(' A4A5personalizadaD.txt - Cuerpo de la factura (líneas)
' Tienda de demostración. Guardado con el Bloc de notas (ANSI).
' La rejilla no se toca: el programa la alarga hasta el pie en A4 y la ajusta en A5.

Const AZUL_OSCURO = &H663300
Const GRIS = &H606060
Dim izquierda, derecha
izquierda = 120
derecha = 10200

' Separadores de filas del segundo estilo
dbg_LineasSeparadoras = "S2"

' Etiqueta libre 0: quién atiende, delante del nombre del vendedor
lblLibre_0_Visible = True
lblLibre_0_Caption = "Atendido por:"
lblLibre_0_Left = 8000
lblLibre_0_Top = 150
lblLibre_0_Width = 950
lblLibre_0_Height = 240
lblLibre_0_FontSize = 7
lblLibre_0_ForeColor = GRIS

' Líneas libres 0 y 1: doble raya azul entre la cabecera y las líneas
LineLibre_0_Visible = True
LineLibre_0_X1 = izquierda
LineLibre_0_Y1 = 1840
LineLibre_0_X2 = derecha
LineLibre_0_Y2 = 1840
LineLibre_0_BorderWidth = 2

LineLibre_1_Visible = True
LineLibre_1_X1 = izquierda
LineLibre_1_Y1 = 1890
LineLibre_1_X2 = derecha
LineLibre_1_Y2 = 1890

' Pie de la hoja A4, debajo de los totales (en A5, apaisado o vertical, queda fuera de la hoja
' y no se imprime):
' una raya, los datos bancarios y la mención legal
LineLibre_2_Visible = True
LineLibre_2_X1 = izquierda
LineLibre_2_Y1 = 15500
LineLibre_2_X2 = derecha
LineLibre_2_Y2 = 15500

lblLibre_1_Visible = True
lblLibre_1_Caption = "IBAN PT50 0035 0123 0001 2345 6789 0  ·  geral@elpuerto.example  ·  Tel. +351 213 456 789"
lblLibre_1_Left = izquierda
lblLibre_1_Top = 15860
lblLibre_1_Width = derecha - izquierda
lblLibre_1_Height = 200
lblLibre_1_FontSize = 7
lblLibre_1_ForeColor = GRIS

lblLibre_2_Visible = True
lblLibre_2_Caption = "Os bens e/ou serviços foram colocados à disposição do adquirente na data do documento."
lblLibre_2_Left = izquierda
lblLibre_2_Top = 16040
lblLibre_2_Width = derecha - izquierda
lblLibre_2_Height = 200
lblLibre_2_FontSize = 7
lblLibre_2_ForeColor = GRIS
)vbs";

const char* const FooterFile =
    R"vbs(' A4A5personalizadaP.txt - Pie de la factura: impuestos, totales y despedida
' Tienda de demostración. Guardado con el Bloc de notas (ANSI).

Const AZUL_OSCURO = &H663300

' El total en negrita, más grande y en azul; el euro va en el rótulo
lbl_14_Caption = "TOTAL €"
lbl_14_FontBold = True
lbl_14_FontSize = 9
txtTotal_FontBold = True
txtTotal_FontSize = 11
txtTotal_ForeColor = RGB(0, 51, 102)
lbl_15_Visible = False

' El tipo de IVA de cada tramo en gris
txtPorcentajeIVA_0_ForeColor = &H606060
txtPorcentajeIVA_1_ForeColor = &H606060
txtPorcentajeIVA_2_ForeColor = &H606060

' Despedida al pie de la hoja A4, en una fila y sin recuadro (en A5 queda fuera de la hoja)
txtDespedida1_Caption = "Obrigado pela sua preferência. Volte sempre!"
txtDespedida1_Left = 120
txtDespedida1_Top = 15560
txtDespedida1_Width = 5200
txtDespedida1_Height = 280
txtDespedida1_FontSize = 10
txtDespedida1_FontItalic = True
txtDespedida1_ForeColor = AZUL_OSCURO
txtDespedida1_BorderStyle = 0

' La segunda línea lleva la marca de programa certificado del documento: sólo se mueve
txtDespedida2_Left = 5600
txtDespedida2_Top = 15600
txtDespedida2_Width = 4600
txtDespedida2_Height = 240
txtDespedida2_FontSize = 8
txtDespedida2_BorderStyle = 0
)vbs";

// The bytes Notepad writes for an "ANSI" file on a Western European Windows. The texts above use
// Latin-1 letters and the euro sign only.
QByteArray windows1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const QChar c : text) {
    if (c == QChar(0x20AC)) {
      bytes.append('\x80');
    } else if (c.unicode() < 0x100) {
      bytes.append(static_cast<char>(c.unicode()));
    } else {
      bytes.append('?');
    }
  }
  return bytes;
}

// Lines end in CR LF, as on the counters.
QString crlf(const char* text) {
  QString result = QString::fromUtf8(text);
  result.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return result;
}

std::expected<void, QString> writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    return std::unexpected(path + QStringLiteral(": ") + file.errorString());
  }
  return {};
}

} // namespace

std::expected<void, QString> WriteDemoLayoutFiles(const QString& folder) {
  const QDir root(folder);
  const std::pair<QString, QByteArray> files[] = {
      {QStringLiteral("A4A5personalizadaC.txt"), crlf(HeaderFile).toUtf8()},
      {QStringLiteral("A4A5personalizadaD.txt"), windows1252(crlf(DetailFile))},
      {QStringLiteral("A4A5personalizadaP.txt"), windows1252(crlf(FooterFile))},
  };
  for (const auto& [name, bytes] : files) {
    if (auto written = writeFile(root.filePath(name), bytes); !written) {
      return written;
    }
  }
  return {};
}

} // namespace demo
