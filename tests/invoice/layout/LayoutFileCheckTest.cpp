/*
 * Drives LayoutFileCheck over small scripts and compares its findings, turned into text, with the
 * exact list expected for each case. Each case pairs a script with the layout file kind it is
 * checked as, because the same variable can be right in one file and misplaced in another. The
 * findings helper renders every LayoutFinding as "line:column: message", so one comparison covers
 * order, position and wording together. The three tests cover the mistakes that must be reported,
 * scripts that must produce nothing, and how a file kind is chosen from a file name or a single
 * letter.
 */
#include "invoice/layout/LayoutFileCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace invoice;

namespace {

// One scenario: a label shown by gtest when it fails, the file kind the script is checked against,
// the script text, and every finding in the order check returns them.
struct CheckCase {
  const char* what;
  LayoutFile file;
  const char* code;
  std::vector<std::string> expected; // "LINE:COLUMN: message"
};

// Builds a fresh checker for each call, so no state carries from one case to the next, and formats
// every finding in turn; a silent script gives an empty vector.
std::vector<std::string> findings(LayoutFile file, const char* code) {
  std::vector<std::string> lines;
  for (const LayoutFinding& finding : LayoutFileCheck(file).check(QString::fromUtf8(code))) {
    lines.push_back(QStringLiteral("%1:%2: %3")
                        .arg(finding.line)
                        .arg(finding.column)
                        .arg(finding.message)
                        .toStdString());
  }
  return lines;
}

// Each case shows one reason for a finding: a mistyped element or property with the nearest name
// offered, an element that another of the three files applies, a free label or line index past its
// range, a property word of another element kind, assignments inside If, Sub and Const with the
// column where the name starts, a repeated fault reported on each line, a name with no near match
// given no suggestion, and a parse failure reported once at the column just past the unfinished
// expression.
TEST(LayoutFileCheckTest, NamesEachAssignedVariableThePageWouldIgnore) {
  const std::vector<CheckCase> cases{
      {"misspelt element",
       LayoutFile::Footer,
       "txtTotall_Top = 10\r\n",
       {"1:1: txtTotall_Top: the page has no element \"txtTotall\" (did you mean \"txtTotal\"?)"}},
      {"misspelt property, swapped letters suggested too",
       LayoutFile::Footer,
       "txtTotal_Lefft = 10\r\ntxtTotal_Visibel = True\r\n",
       {"1:1: txtTotal_Lefft: \"Lefft\" is not a property of txtTotal (did you mean \"Left\"?)",
        "2:1: txtTotal_Visibel: \"Visibel\" is not a property of txtTotal (did you mean "
        "\"Visible\"?)"}},
      {"element another file applies",
       LayoutFile::Footer,
       "txtCodigo_Top = 5\r\n",
       {"1:1: txtCodigo_Top: txtCodigo is applied from A4A5personalizadaC.txt, not from "
        "A4A5personalizadaP.txt"}},
      {"grid variables belong to the detail file",
       LayoutFile::Header,
       "dbg_Top = 5\r\n",
       {"1:1: dbg_Top: dbg is applied from A4A5personalizadaD.txt, not from "
        "A4A5personalizadaC.txt"}},
      {"free label and line past the last one",
       LayoutFile::Detail,
       "lblLibre_15_Top = 1\r\nLineLibre_20_X1 = 1\r\n",
       {"1:1: lblLibre_15_Top: the page has no element \"lblLibre_15\" (lblLibre has no member 15)",
        "2:1: LineLibre_20_X1: the page has no element \"LineLibre_20\" (LineLibre has no member "
        "20)"}},
      {"a word of another kind of element",
       LayoutFile::Detail,
       "LineLibre_0_Top = 1\r\nlblLibre_0_X1 = 1\r\ndbg_Width = 1\r\n",
       {"1:1: LineLibre_0_Top: \"Top\" is not a property of LineLibre_0",
        "2:1: lblLibre_0_X1: \"X1\" is not a property of lblLibre_0",
        "3:1: dbg_Width: \"Width\" is not a property of dbg"}},
      {"assignments in blocks, procedures and constants, where written",
       LayoutFile::Header,
       "If True Then\r\n  txtFecah_Top = 1\r\nEnd If\r\nSub Move\r\n  lbl_1_Lef = 2\r\nEnd Sub\r\n"
       "Const lbl_8_Captoin = \"x\"\r\n",
       {"2:3: txtFecah_Top: the page has no element \"txtFecah\" (did you mean \"txtFecha\"?)",
        "5:3: lbl_1_Lef: \"Lef\" is not a property of lbl_1 (did you mean \"Left\"?)",
        "7:7: lbl_8_Captoin: \"Captoin\" is not a property of lbl_8 (did you mean \"Caption\"?)"}},
      {"the same fault on each line it is written",
       LayoutFile::Footer,
       "txtTotall_Top = 1\r\ntxtTotall_Top = 2\r\n",
       {"1:1: txtTotall_Top: the page has no element \"txtTotall\" (did you mean \"txtTotal\"?)",
        "2:1: txtTotall_Top: the page has no element \"txtTotall\" (did you mean \"txtTotal\"?)"}},
      {"a name that looks like nothing is not guessed at",
       LayoutFile::Footer,
       "zzz_Top = 1\r\n",
       {"1:1: zzz_Top: the page has no element \"zzz\""}},
      {"syntax error",
       LayoutFile::Header,
       "lbl_1_Top = (1 +\r\n",
       {"1:17: syntax error 1023: Expected expression"}},
  };
  // EXPECT_EQ does not stop the loop, so every case runs even after an earlier one fails, and the
  // streamed description tells which one it was.
  for (const CheckCase& c : cases) {
    EXPECT_EQ(findings(c.file, c.code), c.expected) << c.what;
  }
}

// Nothing may be reported for helpers declared with Dim, loop counters, names and property words
// in any letter case such as TXTFECHA_top, both spellings of the VAT names, array element
// assignments, or names that do not take the element_property shape the checker looks for, such as
// lbl_1, txtTotal and posicion_x.
TEST(LayoutFileCheckTest, CleanFilesAndHelperVariablesAreSilent) {
  const std::vector<CheckCase> cases{
      {"header, any case, with helpers",
       LayoutFile::Header,
       "Option Explicit\r\nDim margen, i, texto\r\nmargen = 300\r\ntexto = \"Fatura\"\r\n"
       "For i = 0 To 3 : Next\r\nlbl_1_Caption = texto\r\nTXTFECHA_top = margen\r\n"
       "lbl_8_Visible = False\r\nlbl_2_Caption = \"Sin texto vendedor\"\r\n"
       "txtCliente_3_FontBold = True\r\nlblNombreVendedor_BorderStyle = 1\r\n",
       {}},
      {"detail: free labels, grid and free lines",
       LayoutFile::Detail,
       "lblLibre_14_Caption = \"x\"\r\ndbg_Top = 2000\r\ndbg_Left = 1\r\ndbg_Height = 5000\r\n"
       "dbg_LineasSeparadoras = \"S2\"\r\nLineLibre_19_X2 = 5\r\nLineLibre_0_BorderWidth = 2\r\n"
       "LineLibre_0_Visible = True\r\n",
       {}},
      {"footer: rate boxes and VAT total in either spelling",
       LayoutFile::Footer,
       "txtPorcentajeIVA_2_Top = 1\r\ntxtPorcentajeIva_0_Left = 1\r\ntxtIVA_Width = 1\r\n"
       "txtiva_Height = 1\r\nlblPagina_0_Visible = False\r\ntxtCambio_ForeColor = RGB(0, 0, "
       "160)\r\n",
       {}},
      {"array elements and names without a layout shape",
       LayoutFile::Footer,
       "Dim anchos(2)\r\nanchos(1) = 5\r\nlbl_1 = 2\r\ntxtTotal = 3\r\nposicion_x = 4\r\n",
       {}},
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(findings(c.file, c.code), c.expected) << c.what;
  }
}

// A path is matched on its last part in any letter case, but a trailing .bak, an unknown letter or
// another name gives nullopt. A letter must be exactly one of C, D or P in either case; two
// letters or an empty string give nullopt.
TEST(LayoutFileCheckTest, FileKindFromNameOrLetterInAnyCase) {
  const std::vector<std::pair<QString, std::optional<LayoutFile>>> names{
      {QStringLiteral("A4A5personalizadaC.txt"), LayoutFile::Header},
      {QStringLiteral("/tienda/a4a5personalizadad.TXT"), LayoutFile::Detail},
      {QStringLiteral("copia/A4A5PERSONALIZADAP.txt"), LayoutFile::Footer},
      {QStringLiteral("A4A5personalizadaC.txt.bak"), std::nullopt},
      {QStringLiteral("A4A5personalizadaX.txt"), std::nullopt},
      {QStringLiteral("diseño.vbs"), std::nullopt},
  };
  for (const auto& [name, file] : names) {
    EXPECT_EQ(LayoutFileCheck::fileNamed(name), file) << name.toStdString();
  }
  const std::vector<std::pair<QString, std::optional<LayoutFile>>> letters{
      {QStringLiteral("C"), LayoutFile::Header},
      {QStringLiteral("d"), LayoutFile::Detail},
      {QStringLiteral("p"), LayoutFile::Footer},
      {QStringLiteral("CD"), std::nullopt},
      {QString(), std::nullopt},
  };
  for (const auto& [letter, file] : letters) {
    EXPECT_EQ(LayoutFileCheck::fileOfLetter(letter), file) << letter.toStdString();
  }
}

} // namespace
