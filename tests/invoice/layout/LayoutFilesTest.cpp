/*
 * Writes the three layout scripts into a temporary folder and applies them to a small page model,
 * checking what each assignment changes on the page and what a failure leaves behind. The fixture
 * keeps the folder, the page and the locale: write and remove manage the files, apply runs one
 * file and returns its error, and applyAll runs all three, so failures show only in the Qt message
 * log that LogCapture records. The tests cover value conversion, locale, the seller caption rule,
 * the detail grid and separators, file encoding and name case, how an error stops a file, entries
 * that are not regular files, and a print job running each script once for many sheets.
 */
#include "invoice/layout/LayoutFiles.h"

#include "services/Clock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace invoice;

namespace {

// Collects what the layout files write to the diagnostic log while it lives.
class LogCapture {
 public:
  // Installs collect as the Qt message handler, keeping the previous one for the destructor to put
  // back, and clears the shared list so each capture starts empty. Captures do not nest: a second
  // one clears the shared list, and its destructor restores the first capture's handler.
  LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::collect)) { messages().clear(); }
  ~LogCapture() { qInstallMessageHandler(m_previous); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // A function-local static, so the list exists before any message arrives and the static collect
  // can reach it without an instance.
  static QStringList& messages() {
    static QStringList collected;
    return collected;
  }

 private:
  // The type and context are dropped, so every message counts alike whatever its level.
  static void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
    messages().append(message);
  }
  QtMessageHandler m_previous;
};

// Every label starts at left 100, top 200, width 300 and height 315, so a test can tell an
// untouched value, such as txtFecha's top of 200, from one a script set.
PageElement label(const QString& name, const QString& text = {}) {
  PageElement element;
  element.name = name;
  element.text = text;
  element.left = 100;
  element.top = 200;
  element.width = 300;
  element.height = 315;
  return element;
}

// Lines start hidden with the element's default coordinates, so setting Visible or X2 from a
// script shows as a change.
PageElement line(const QString& name) {
  PageElement element;
  element.name = name;
  element.kind = ElementKind::Line;
  element.visible = false;
  return element;
}

// A small page with the elements the tests address, including ones just past the free label and
// free line ranges that no file may reach.
PageModel smallPage() {
  PageModel page;
  page.add(label(QStringLiteral("lbl(1)"), QStringLiteral("Venta")));
  page.add(label(QStringLiteral("lbl(2)"), QStringLiteral("Vendedor Ana García")));
  page.add(label(QStringLiteral("txtFecha"), QStringLiteral("11/12/2026")));
  for (const int index : {0, 14, 15}) {
    // add returns the stored element, so the free labels are hidden in place on the page.
    page.add(label(ArrayElementName(QStringLiteral("lblLibre"), index))).visible = false;
  }
  for (const int index : {0, 19, 20}) {
    page.add(line(ArrayElementName(QStringLiteral("LineLibre"), index)));
  }
  page.add(label(QStringLiteral("txtPorcentajeIva(1)")));
  page.add(label(QStringLiteral("txtIva")));
  page.add(label(QStringLiteral("lbl(14)"), QStringLiteral("TOTAL")));
  return page;
}

class LayoutFilesTest : public ::testing::Test {
 protected:
  // ASSERT_TRUE in a void helper returns from the helper only; the calling test carries on.
  void write(const QString& fileName, const QByteArray& bytes) {
    QFile file(m_folder.filePath(fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Text is written as UTF-8 under the canonical file name; the byte overload is there for tests
  // that need another encoding or letter case.
  void write(LayoutFile file, const QString& code) { write(LayoutFileName(file), code.toUtf8()); }
  // A missing file makes QFile::remove return false, which is ignored.
  void remove(LayoutFile file) { QFile::remove(m_folder.filePath(LayoutFileName(file))); }

  // Runs one file and hands back its error, so a test can inspect fileName, line and message;
  // applyAll returns nothing.
  std::expected<void, LayoutFileError> apply(LayoutFile file) {
    return ApplyLayoutFile(m_page, m_folder.path(), file, {.locale = m_locale});
  }
  void applyAll() { ApplyLayoutFiles(m_page, m_folder.path(), {.locale = m_locale}); }
  PageElement& element(const QString& name) { return m_page.at(name); }

  // QTemporaryDir deletes the folder and its files when the fixture is destroyed, so each test
  // starts with an empty folder.
  QTemporaryDir m_folder;
  PageModel m_page = smallPage();
  // The C locale reads a point as the decimal separator; one test switches to Spanish.
  QLocale m_locale = QLocale::c();
};

// The getter reads one property off lbl(1) as a QVariant, so booleans, ints, strings, doubles and
// colours all compare through one expected value.
struct PropertyCase {
  const char* code;
  std::function<QVariant(const PageElement&)> property;
  QVariant expected;
};

// Covers each property word on a label: truth read from text or numbers, string concatenation,
// twips rounded half to even, hexadecimal inside quotes, the font fields, and colours as Windows
// values, RGB calls or system colours. FontBold must also set the weight to 700.
TEST_F(LayoutFilesTest, EveryPropertyWordConvertsItsValue) {
  const PropertyCase cases[] = {
      {"lbl_1_Visible = \"TRUE\"", [](const PageElement& e) { return e.visible; }, true},
      {"lbl_1_Visible = 0", [](const PageElement& e) { return e.visible; }, false},
      {"lbl_1_Visible = False", [](const PageElement& e) { return e.visible; }, false},
      {"lbl_1_Caption = \"Fatura \" & 7", [](const PageElement& e) { return e.text; },
       QStringLiteral("Fatura 7")},
      {"lbl_1_Top = 1440.4", [](const PageElement& e) { return e.top; }, 1440},
      {"lbl_1_Left = -120", [](const PageElement& e) { return e.left; }, -120},
      {"lbl_1_Height = 2.5", [](const PageElement& e) { return e.height; }, 2}, // half to even
      {"lbl_1_Width = \"&H100\"", [](const PageElement& e) { return e.width; }, 256},
      {"lbl_1_FontName = \"Courier New\"", [](const PageElement& e) { return e.font.name; },
       QStringLiteral("Courier New")},
      {"lbl_1_FontSize = 12.5", [](const PageElement& e) { return e.font.size; }, 12.5},
      {"lbl_1_FontBold = True",
       [](const PageElement& e) { return e.font.bold && e.font.weight == 700; }, true},
      {"lbl_1_FontUnderline = \"true\"", [](const PageElement& e) { return e.font.underline; },
       true},
      {"lbl_1_FontItalic = True", [](const PageElement& e) { return e.font.italic; }, true},
      // Windows keeps red in the low byte: &HFF0000 is blue.
      {"lbl_1_ForeColor = &HFF0000", [](const PageElement& e) { return e.foreColor; },
       QColor(0, 0, 255)},
      {"lbl_1_ForeColor = RGB(255, 128, 0)", [](const PageElement& e) { return e.foreColor; },
       QColor(255, 128, 0)},
      {"lbl_1_ForeColor = &H80000008", [](const PageElement& e) { return e.foreColor; },
       QColor(0, 0, 0)}, // the system's window text colour
      {"lbl_1_BorderStyle = 1", [](const PageElement& e) { return e.borderStyle; }, 1},
  };
  for (const PropertyCase& test : cases) {
    SCOPED_TRACE(test.code);
    // A fresh page per case, so a value left by an earlier case cannot make a later one pass.
    m_page = smallPage();
    // Start from the opposite visibility, so a Visible case shows that the value was applied.
    element(QStringLiteral("lbl(1)")).visible = !test.expected.toBool();
    write(LayoutFile::Header, QString::fromUtf8(test.code));
    ASSERT_TRUE(apply(LayoutFile::Header).has_value());
    EXPECT_EQ(test.property(element(QStringLiteral("lbl(1)"))), test.expected);
  }
}

// The script prints numbers in the configured locale, so with Spanish the conversions must read
// the commas it produced.
TEST_F(LayoutFilesTest, NumbersAreReadInTheLocaleTheScriptPrintsThem) {
  m_locale = QLocale(QLocale::Spanish, QLocale::Spain);
  write(LayoutFile::Header, QStringLiteral("lbl_1_FontSize = 10.5\r\nlbl_1_Top = 1441.5"));
  const auto applied = apply(LayoutFile::Header);
  ASSERT_TRUE(applied.has_value()) << applied.error().toString().toStdString();
  EXPECT_EQ(element(QStringLiteral("lbl(1)")).font.size, 10.5); // printed "10,5"
  EXPECT_EQ(element(QStringLiteral("lbl(1)")).top, 1442);       // printed "1441,5", half to even
}

// Zero is applied as a position, while an empty string and a variable that is only declared leave
// their properties as the page had them: left stays 100 and the date text stays.
TEST_F(LayoutFilesTest, AnEmptyValueKeepsThePropertyAndZeroIsAPosition) {
  write(LayoutFile::Header, QStringLiteral("txtFecha_Top = 0\r\n"
                                           "txtFecha_Caption = \"\"\r\n"
                                           "Dim txtFecha_Left\r\n"));
  ASSERT_TRUE(apply(LayoutFile::Header).has_value());
  const PageElement& date = element(QStringLiteral("txtFecha"));
  EXPECT_EQ(date.top, 0);
  EXPECT_EQ(date.left, 100);
  EXPECT_EQ(date.text, QStringLiteral("11/12/2026"));
}

// lbl_2 is the seller caption. The exact text "Sin texto vendedor" removes "Vendedor " with its
// trailing blank wherever it stands in the current caption and keeps the rest, so "Mostrador
// Vendedor 2" becomes "Mostrador 2"; any other value, the same words in another case included,
// replaces the caption.
TEST_F(LayoutFilesTest, SinTextoVendedorDropsTheWordAndKeepsTheName) {
  struct Case {
    const char* caption;
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      {"Vendedor Ana García", "Sin texto vendedor", "Ana García"},
      {"Mostrador Vendedor 2", "Sin texto vendedor", "Mostrador 2"},
      {"Vendedor", "Sin texto vendedor", "Vendedor"}, // no trailing blank: not the word
      {"Vendedor Ana García", "sin texto vendedor", "sin texto vendedor"}, // exact text only
      {"Vendedor Ana García", "Atendido por Ana", "Atendido por Ana"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.value);
    // The page is not reset between these cases, so the starting caption is set each time.
    element(QStringLiteral("lbl(2)")).text = QString::fromUtf8(test.caption);
    write(LayoutFile::Header,
          QStringLiteral("lbl_2_Caption = \"%1\"").arg(QString::fromUtf8(test.value)));
    ASSERT_TRUE(apply(LayoutFile::Header).has_value());
    EXPECT_EQ(element(QStringLiteral("lbl(2)")).text, QString::fromUtf8(test.expected));
  }
}

// Visible is written for index 0, the last valid index and the one past it, for both free labels
// and free lines. The script sets no grid width, so 9420 is the width the page gives the grid with
// these values.
TEST_F(LayoutFilesTest, DetailFilePlacesFreeElementsTheGridAndItsSeparators) {
  QString code;
  for (const int index : {0, 14, 15}) {
    code += QStringLiteral("lblLibre_%1_Visible = True\r\n").arg(index);
  }
  for (const int index : {0, 19, 20}) {
    code += QStringLiteral("LineLibre_%1_Visible = True\r\n").arg(index);
  }
  // A colon joins several assignments on one script line.
  code += QStringLiteral("lblLibre_14_Caption = \"Gracias\"\r\n"
                         "lblLibre_15_Caption = \"Nunca\"\r\n"
                         "LineLibre_19_X1 = 120 : LineLibre_19_Y1 = 1900\r\n"
                         "LineLibre_19_X2 = 10000 : LineLibre_19_Y2 = 1900\r\n"
                         "LineLibre_19_BorderWidth = 3\r\n"
                         "LineLibre_20_X2 = 5000\r\n"
                         "dbg_Top = 2100 : dbg_Left = 300 : dbg_Height = 3000\r\n"
                         "dbg_LineasSeparadoras = \"S2\"\r\n");
  write(LayoutFile::Detail, code);
  ASSERT_TRUE(apply(LayoutFile::Detail).has_value());
  EXPECT_TRUE(element(QStringLiteral("lblLibre(0)")).visible);
  EXPECT_EQ(element(QStringLiteral("lblLibre(14)")).text, QStringLiteral("Gracias"));
  EXPECT_TRUE(element(QStringLiteral("LineLibre(0)")).visible);
  const PageElement& last = element(QStringLiteral("LineLibre(19)"));
  EXPECT_TRUE(last.visible);
  EXPECT_EQ(QList<int>({last.x1, last.y1, last.x2, last.y2, last.borderWidth}),
            QList<int>({120, 1900, 10000, 1900, 3}));
  // Past the fifteen free labels and twenty free lines nothing is read.
  EXPECT_FALSE(element(QStringLiteral("lblLibre(15)")).visible);
  EXPECT_TRUE(element(QStringLiteral("lblLibre(15)")).text.isEmpty());
  EXPECT_FALSE(element(QStringLiteral("LineLibre(20)")).visible);
  EXPECT_EQ(element(QStringLiteral("LineLibre(20)")).x2, 0);
  const LinesGrid& grid = m_page.grid();
  EXPECT_EQ(QList<int>({grid.top, grid.left, grid.height, grid.width}),
            QList<int>({2100, 300, 3000, 9420}));
  EXPECT_EQ(m_page.separatorLines, QStringLiteral("S2"));
}

// Without a detail file separatorLines stays empty; with one, an absent or empty
// dbg_LineasSeparadoras becomes "S" and any other value is kept.
TEST_F(LayoutFilesTest, SeparatorLinesAreTheFirstStyleWheneverTheDetailFileExists) {
  struct Case {
    bool detailFile;
    const char* code;
    const char* expected;
  };
  const Case cases[] = {
      {false, "", ""},
      {true, "' sin separadores indicados", "S"},
      {true, "dbg_LineasSeparadoras = \"\"", "S"},
      {true, "dbg_LineasSeparadoras = \"N\"", "N"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.code);
    m_page = smallPage();
    // The folder persists across cases, so the detail file is removed first to make the case
    // without it real.
    remove(LayoutFile::Detail);
    if (test.detailFile) {
      write(LayoutFile::Detail, QString::fromUtf8(test.code));
    }
    applyAll();
    EXPECT_EQ(m_page.separatorLines, QString::fromUtf8(test.expected));
  }
}

TEST_F(LayoutFilesTest, FooterFileInWindows1252FoundWithoutRegardToCase) {
  // The name is in mixed case and the bytes are Windows-1252, where 0x80 is the euro sign; the
  // file must still be found and decoded.
  write(QStringLiteral("a4a5PERSONALIZADAp.TXT"),
        QByteArray("' Pie de la factura: total en euros\r\n"
                   "lbl_14_Caption = \"Total \x80\"\r\n"
                   "txtPorcentajeIVA_1_Visible = False\r\n"
                   "txtIVA_FontBold = True\r\n"));
  ASSERT_TRUE(apply(LayoutFile::Footer).has_value());
  EXPECT_EQ(element(QStringLiteral("lbl(14)")).text, QStringLiteral("Total €"));
  EXPECT_FALSE(element(QStringLiteral("txtPorcentajeIva(1)")).visible);
  EXPECT_TRUE(element(QStringLiteral("txtIva")).font.bold);
}

// The header fails to parse on its second line, so even its first line is not applied and the
// caption stays "Venta"; the detail and footer files still apply, and the single log line names
// the file and line.
TEST_F(LayoutFilesTest, ABrokenFileStopsItselfAndTheNextFilesStillRun) {
  write(LayoutFile::Header, QStringLiteral("lbl_1_Caption = \"Fatura\"\r\n"
                                           "If lbl_1_Top = Then\r\n"));
  write(LayoutFile::Detail, QStringLiteral("lblLibre_0_Visible = True"));
  write(LayoutFile::Footer, QStringLiteral("lbl_14_Caption = \"Total\""));
  LogCapture log;
  applyAll();
  EXPECT_EQ(element(QStringLiteral("lbl(1)")).text, QStringLiteral("Venta"));
  EXPECT_TRUE(element(QStringLiteral("lblLibre(0)")).visible);
  EXPECT_EQ(element(QStringLiteral("lbl(14)")).text, QStringLiteral("Total"));
  ASSERT_EQ(LogCapture::messages().size(), 1);
  const QString& message = LogCapture::messages().front();
  EXPECT_TRUE(message.contains(QStringLiteral("A4A5personalizadaC.txt, línea 2")))
      << message.toStdString();
}

// A value that its property cannot hold stops the file there: the values before it stay, the
// ones after it are not applied.
TEST_F(LayoutFilesTest, AValueThatDoesNotFitStopsTheRestOfItsFile) {
  // Each value breaks a different rule: text for a number, a negative size, a zero font size, a
  // colour above 24 bits, a border style out of range, a position too large, and text for a truth.
  const char* const badValues[] = {
      "lbl_1_Top = \"arriba\"",   "lbl_1_Width = -5",
      "lbl_1_FontSize = 0",       "lbl_1_ForeColor = &H1000000&",
      "lbl_1_BorderStyle = 2",    "lbl_1_Top = 1E+30",
      "lbl_1_FontBold = \"yes\"", "lbl_1_FontItalic = \"banana\"",
  };
  for (const char* bad : badValues) {
    SCOPED_TRACE(bad);
    m_page = smallPage();
    write(LayoutFile::Header, QStringLiteral("lbl_1_Caption = \"Fatura\"\r\n%1\r\n"
                                             "lbl_1_FontName = \"Courier New\"\r\n"
                                             "txtFecha_Top = 0\r\n")
                                  .arg(QString::fromUtf8(bad)));
    const auto applied = apply(LayoutFile::Header);
    ASSERT_FALSE(applied.has_value());
    EXPECT_EQ(applied.error().fileName, QStringLiteral("A4A5personalizadaC.txt"));
    EXPECT_TRUE(applied.error().message.startsWith(QStringLiteral("lbl_1_")));
    // The caption before the bad line is applied, while the later txtFecha_Top = 0 is not, so that
    // top keeps 200.
    EXPECT_EQ(element(QStringLiteral("lbl(1)")).text, QStringLiteral("Fatura"));
    EXPECT_EQ(element(QStringLiteral("txtFecha")).top, 200);
  }
}

TEST_F(LayoutFilesTest, AnErrorWhileRunningOrReadingBackGivesItsLine) {
  struct Case {
    const char* code;
    int line;
    bool captionApplied;
  };
  const Case cases[] = {
      // The statements before the fault ran, but the page is only touched once the file has run.
      {"lbl_1_Caption = \"Fatura\"\r\nx = 1 / 0\r\n", 2, false},
      {"Function lbl_1_Top()\r\n  lbl_1_Top = 1 / 0\r\nEnd Function\r\nlbl_1_Caption = "
       "\"Fatura\"\r\n",
       2, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.code);
    m_page = smallPage();
    write(LayoutFile::Header, QString::fromUtf8(test.code));
    const auto applied = apply(LayoutFile::Header);
    ASSERT_FALSE(applied.has_value());
    EXPECT_EQ(applied.error().line, test.line);
    EXPECT_EQ(element(QStringLiteral("lbl(1)")).text == QStringLiteral("Fatura"),
              test.captionApplied);
  }
}

// The grid may move and shrink, but not so far that no row of lines is left on the page: the
// sheets would then print the continuation note and no line at all.
TEST_F(LayoutFilesTest, AGridValueThatLeavesNoRowIsRefusedAndStopsTheFile) {
  // Read from a fresh page, so refused cases can be compared with the grid as it was.
  const LinesGrid before = smallPage().grid();
  struct Case {
    const char* code;
    bool refused;
  };
  // Heights of 300 or 1 leave no row while 600 fits the header and one row; tops and lefts that
  // push the grid off the page in either direction are refused.
  const Case cases[] = {
      {"dbg_Height = 300", true},
      {"dbg_Height = 1", true},
      {"dbg_Top = 14000", true},
      {"dbg_Top = -900", true},
      {"dbg_Left = 20000", true},
      {"dbg_Left = -9500", true},
      {"dbg_Height = 600", false}, // the header and one row
      {"dbg_Top = 7000 : dbg_Height = 700", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.code);
    m_page = smallPage();
    write(LayoutFile::Detail,
          QStringLiteral("%1\r\nLineLibre_0_Visible = True\r\n").arg(QString::fromUtf8(test.code)));
    const auto applied = apply(LayoutFile::Detail);
    const LinesGrid& grid = m_page.grid();
    // LineLibre_0 is set after the grid line, so its visibility shows whether the file went on
    // past it.
    EXPECT_EQ(element(QStringLiteral("LineLibre(0)")).visible, !test.refused);
    EXPECT_GE(grid.visibleRows(), 1);
    if (test.refused) {
      ASSERT_FALSE(applied.has_value());
      EXPECT_TRUE(applied.error().message.startsWith(QStringLiteral("dbg_")));
      EXPECT_EQ(QList<int>({grid.top, grid.left, grid.height}),
                QList<int>({before.top, before.left, before.height}));
    } else {
      EXPECT_TRUE(applied.has_value());
    }
  }
}

// A truth value that is neither True nor False is a mistake to report, not a silent "hide".
TEST_F(LayoutFilesTest, AVisibleThatIsNeitherTrueNorFalseIsReported) {
  // The bad Visible stops the file, so the caption after it keeps "Venta" and lbl(1) keeps its
  // starting visibility.
  write(LayoutFile::Header, QStringLiteral("lbl_1_Visible = \"banana\"\r\n"
                                           "lbl_1_Caption = \"Fatura\"\r\n"));
  LogCapture log;
  applyAll();
  ASSERT_EQ(LogCapture::messages().size(), 1);
  EXPECT_TRUE(LogCapture::messages().front().contains(QStringLiteral("lbl_1_Visible")))
      << LogCapture::messages().front().toStdString();
  EXPECT_TRUE(element(QStringLiteral("lbl(1)")).visible);
  EXPECT_EQ(element(QStringLiteral("lbl(1)")).text, QStringLiteral("Venta"));
}

TEST_F(LayoutFilesTest, AnEntryThatIsNotARegularFileIsReportedNotRead) {
  const QString path = m_folder.filePath(LayoutFileName(LayoutFile::Header));
  for (const bool pipe : {true, false}) {
    SCOPED_TRACE(pipe ? "pipe" : "folder");
    // Whatever the previous iteration made is removed: remove takes the pipe, rmdir the folder,
    // and the call that finds nothing fails and is ignored.
    QFile::remove(path);
    QDir().rmdir(path);
    if (pipe) {
      // POSIX mkfifo creates a named pipe readable and writable by the owner only.
      ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
      ASSERT_TRUE(QDir().mkdir(path));
    }
    LogCapture log;
    applyAll(); // a pipe nobody writes to would block here if it were opened
    ASSERT_EQ(LogCapture::messages().size(), 1);
    EXPECT_TRUE(LogCapture::messages().front().contains(QStringLiteral("no es un fichero normal")))
        << LogCapture::messages().front().toStdString();
    EXPECT_EQ(element(QStringLiteral("lbl(1)")).text, QStringLiteral("Venta"));
  }
}

// Counts the script's readings of the clock: one per run of a file that asks for the time.
class CountingClock : public services::Clock {
 public:
  // A fixed moment, so Year(t) gives a known caption; every call adds one read.
  QDateTime now() const override {
    ++m_reads;
    return QDateTime(QDate(2026, 12, 11), QTime(10, 0));
  }
  int reads() const { return m_reads; }

 private:
  // mutable because now() is const.
  mutable int m_reads = 0;
};

// The header sets its caption and then fails on Top, so the caption is kept and top stays 200; the
// detail fails at run time; the footer succeeds. All three sheets get the same values, the clock
// count stops growing after the first sheet, and there are two log lines, one per failing file
// rather than one per sheet.
TEST_F(LayoutFilesTest, AJobRunsEachFileOnceAndGivesEverySheetItsValues) {
  write(LayoutFile::Header, QStringLiteral("t = Now\r\n"
                                           "lbl_1_Caption = \"Fatura \" & Year(t)\r\n"
                                           "lbl_1_Top = \"arriba\"\r\n"));
  write(LayoutFile::Detail, QStringLiteral("t = Now\r\nx = 1 / 0\r\n"));
  write(LayoutFile::Footer, QStringLiteral("t = Now\r\nlbl_14_Caption = \"Total\"\r\n"));
  CountingClock clock;
  LogCapture log;
  JobLayoutFiles job(m_folder.path(), {.locale = m_locale, .clock = &clock});
  int readsAtFirstSheet = 0;
  for (int sheet = 0; sheet < 3; ++sheet) {
    SCOPED_TRACE(sheet);
    m_page = smallPage(); // each sheet starts from the laid-out page again
    job.apply(m_page);
    EXPECT_EQ(element(QStringLiteral("lbl(1)")).text, QStringLiteral("Fatura 2026"));
    EXPECT_EQ(element(QStringLiteral("lbl(1)")).top, 200);
    EXPECT_EQ(element(QStringLiteral("lbl(14)")).text, QStringLiteral("Total"));
    if (sheet == 0) {
      readsAtFirstSheet = clock.reads();
      EXPECT_GT(readsAtFirstSheet, 0);
    }
  }
  EXPECT_EQ(clock.reads(), readsAtFirstSheet); // no script ran after the first sheet
  ASSERT_EQ(LogCapture::messages().size(), 2);
  EXPECT_TRUE(LogCapture::messages().at(0).contains(QStringLiteral("A4A5personalizadaC.txt")));
  EXPECT_TRUE(LogCapture::messages().at(1).contains(QStringLiteral("A4A5personalizadaD.txt")));
}

// An empty folder logs nothing and keeps the page's text, and separatorLines stays empty, whereas
// a present detail file would set it to at least "S".
TEST_F(LayoutFilesTest, NoFilesLeaveThePageAsItWas) {
  LogCapture log;
  applyAll();
  EXPECT_EQ(element(QStringLiteral("lbl(1)")).text, QStringLiteral("Venta"));
  EXPECT_TRUE(m_page.separatorLines.isEmpty());
  EXPECT_TRUE(LogCapture::messages().isEmpty());
}

} // namespace
