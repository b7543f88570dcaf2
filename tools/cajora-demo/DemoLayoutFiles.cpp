#include "DemoLayoutFiles.h"

#include <QDir>
#include <QFile>

namespace demo {

namespace {

const char* const HeaderFile = R"vbs(' A4A5personalizadaC.txt - Cabecera de la factura portuguesa
' Tienda de demostración. Revisado por Carmen (encargada), marzo 2026.
' Las medidas van en twips: 567 twips = 1 cm.

Const AZUL_OSCURO = &H663300     ' en Windows el rojo va en el byte bajo: &HBBGGRR

' Título del documento un poco más arriba, pegado al margen y en azul
lbl_1_Top = 40
lbl_1_Left = 60
lbl_1_Width = 2340
lbl_1_ForeColor = AZUL_OSCURO

' En Portugal el cliente se encabeza así
lbl_0_Caption = "Exmo.(s) Sr.(s)"
lbl_0_FontBold = True
lbl_0_ForeColor = AZUL_OSCURO

' Fecha y hora en cursiva
txtFecha_FontItalic = True
txtHora_FontItalic = True
)vbs";

const char* const DetailFile = R"vbs(' A4A5personalizadaD.txt - Cuerpo de la factura (líneas)
' Tienda de demostración. Guardado con el Bloc de notas (ANSI).

Dim i

' La rejilla deja sitio debajo para el agradecimiento
dbg_Height = 3855

' Separadores de filas del segundo estilo
dbg_LineasSeparadoras = "S2"

' Etiqueta libre 0: agradecimiento en portugués debajo de las líneas
lblLibre_0_Visible = True
lblLibre_0_Caption = "Obrigado pela sua preferência. Volte sempre!"
lblLibre_0_Left = 600
lblLibre_0_Top = 5880
lblLibre_0_Width = 6000
lblLibre_0_Height = 240
lblLibre_0_FontItalic = True
lblLibre_0_ForeColor = RGB(0, 51, 102)

' Línea libre 0: raya bajo la cabecera
LineLibre_0_Visible = True
LineLibre_0_X1 = 120
LineLibre_0_Y1 = 1880
LineLibre_0_X2 = 10680
LineLibre_0_Y2 = 1880
LineLibre_0_BorderWidth = 2

' Línea libre 1: raya sobre el pie
LineLibre_1_Visible = True
LineLibre_1_X1 = 120
LineLibre_1_Y1 = 6140
LineLibre_1_X2 = 10680
LineLibre_1_Y2 = 6140
LineLibre_1_BorderWidth = 2

' Línea libre 2: separa el desglose de impuestos de los totales
i = 7290
LineLibre_2_Visible = True
LineLibre_2_X1 = i
LineLibre_2_Y1 = 6300
LineLibre_2_X2 = i
LineLibre_2_Y2 = 7680
)vbs";

const char* const FooterFile =
    R"vbs(' A4A5personalizadaP.txt - Pie de la factura: impuestos y totales
' Tienda de demostración. Guardado con el Bloc de notas (ANSI).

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
