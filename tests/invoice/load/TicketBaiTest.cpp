/*
 * Tests the TicketBAI parts of an invoice: building and bounding the QR image path, mapping the
 * printed-size setting to a divisor, and how TicketBaiSignature fills the signature label, QR
 * picture and title. It also tests reading an identifier from the store by series and code. The
 * signature tests share a fixture whose page holds series "TB" and code "400" and whose settings
 * name the "TBAI" subfolder, so writeQr puts the image where TicketBaiQrPath points.
 */
#include "invoice/load/TicketBaiQr.h"
#include "invoice/load/TicketBaiSignature.h"

#include "FakeSettings.h"
#include "invoice/page/DesignPage.h"
#include "invoice/page/PageModel.h"
#include "support/FakeDialogs.h"
#include "support/InvoiceFixture.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace invoice;

TEST(TicketBaiQr, ThePathIsBuiltFromSeriesAndNumberAndNeverLeavesTheDataFolder) {
  struct Case {
    const char* subFolder;
    const char* series;
    const char* number;
    const char* expected; // nullptr: refused
  };
  // A backslash in the subfolder is treated as a folder separator. An empty subfolder puts the
  // series-and-number folder directly under the data folder. Any part that climbs out of the data
  // folder, an absolute subfolder, a backslash in the series, or empty series and number gives no
  // path.
  const Case cases[] = {
      {"TBAI", "TB", "400", "/data/TBAI/TB400/TB400.jpg"},
      {"", "TB", "400", "/data/TB400/TB400.jpg"},
      {"tbai\\qr", "TB", "400", "/data/tbai/qr/TB400/TB400.jpg"},
      {"TBAI", "../..", "400", nullptr},
      {"TBAI", "TB", "400/../../x", nullptr},
      {"TBAI", "TB\\", "400", nullptr},
      {"TBAI", ".", ".", nullptr},
      {"TBAI", "", "", nullptr},
      {"..\\..\\etc", "TB", "400", nullptr},
      {"/etc", "TB", "400", nullptr},
  };
  for (const Case& c : cases) {
    const auto path = TicketBaiQrPath(QStringLiteral("/data"), QLatin1String(c.subFolder),
                                      QLatin1String(c.series), QLatin1String(c.number));
    if (c.expected == nullptr) {
      EXPECT_FALSE(path.has_value()) << c.subFolder << " " << c.series << " " << c.number;
    } else {
      EXPECT_EQ(path.value_or(QString()), QLatin1String(c.expected));
    }
  }
}

TEST(TicketBaiQr, PrintedSizeSetting) {
  // Going by these cases, "2" and "4" map to 3, "3" maps to 2, and an empty or other value maps to
  // 1.
  EXPECT_EQ(TicketBaiQrDivisor(QStringLiteral("2")), 3);
  EXPECT_EQ(TicketBaiQrDivisor(QStringLiteral("3")), 2);
  EXPECT_EQ(TicketBaiQrDivisor(QStringLiteral("4")), 3);
  EXPECT_EQ(TicketBaiQrDivisor(QStringLiteral("")), 1);
  EXPECT_EQ(TicketBaiQrDivisor(QStringLiteral("5")), 1);
}

// Each test gets a temporary data folder, a fresh design page and empty fake settings and dialogs.
// show builds a new TicketBaiSignature over these each time and returns what its show returns.
class TicketBaiSignatureTest : public testing::Test {
 protected:
  void SetUp() override {
    page = CreateDesignPage();
    page.at(QStringLiteral("txtSerie")).text = QStringLiteral("TB");
    page.at(QStringLiteral("txtCodigo")).text = QStringLiteral("400");
    settings.values.insert(QStringLiteral("TBAI SUBCARPETA"), QStringLiteral("TBAI"));
  }
  void writeQr(int side) {
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("TBAI/TB400")));
    QImage qr(side, side, QImage::Format_RGB32);
    qr.fill(Qt::black);
    ASSERT_TRUE(qr.save(data.filePath(QStringLiteral("TBAI/TB400/TB400.jpg")), "JPG"));
  }
  bool show(const QString& identifier) {
    return TicketBaiSignature(page, settings, dialogs, data.path(), false).show(identifier);
  }
  QString text(const char* name) const { return page.at(QLatin1String(name)).text; }

  QTemporaryDir data;
  PageModel page;
  FakeSettings settings;
  testing_support::FakeDialogs dialogs;
};

TEST_F(TicketBaiSignatureTest, ASignedSaleShowsItsIdentifierAndItsQrAtTheChosenSize) {
  writeQr(90);
  settings.values.insert(QStringLiteral("TBAI QR TAMANO A4A5"), QStringLiteral("3"));
  EXPECT_TRUE(show(QStringLiteral("TBAI-B98765432-010624-ABC")));
  EXPECT_EQ(text("lblFirma"), QStringLiteral("TBAI-B98765432-010624-ABC"));
  const PageElement& qr = page.at(QStringLiteral("picBitmapQR"));
  EXPECT_TRUE(qr.visible);
  EXPECT_FALSE(qr.picture.isNull());
  // Setting "3" gives divisor 2, so a 90-pixel image becomes 90 × 15 = 1350 twips, halved to 675.
  EXPECT_EQ(qr.width, 90 * 15 / 2); // half its own size, in twips
  EXPECT_EQ(qr.height, 90 * 15 / 2);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(text("lbl(1)"), QStringLiteral("Venta"));
}

TEST_F(TicketBaiSignatureTest, WithoutSignatureOrPictureOnlyAProvisionalCopyMayBePrinted) {
  struct Case {
    const char* identifier;
    const char* caption; // "TBAI EXE RESGUARDO"
    const char* answer;
    bool staysOpen;
    const char* title;
    const char* question;
  };
  // An empty identifier asks about an unsigned sale, while an identifier without a QR image asks
  // about the missing code. Answering "Si" keeps the print going (show returns true). A non-empty
  // "TBAI EXE RESGUARDO" caption changes the title shown.
  const Case cases[] = {
      {"", "", "Si", true, "Resguardo:", "venta no firmada"},
      {"", "Copia: provisional", "No", false, "Copia provisional:", "venta no firmada"},
      {"TBAI-1", "", "No", false, "Resguardo:", "sin código QR"},
  };
  for (const Case& c : cases) {
    // SetUp is called again so each case starts from a fresh page and settings, and the dialogs
    // are reset so each case sees exactly one prompt.
    SetUp();
    dialogs = {};
    dialogs.answers = {QLatin1String(c.answer)};
    settings.values.insert(QStringLiteral("TBAI EXE RESGUARDO"), QString::fromUtf8(c.caption));
    EXPECT_EQ(show(QLatin1String(c.identifier)), c.staysOpen) << c.identifier;
    EXPECT_EQ(text("lblFirma"), QStringLiteral("SIN FIRMA ENCONTRADA"));
    EXPECT_EQ(text("lbl(1)"), QString::fromUtf8(c.title));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Firma"));
    EXPECT_TRUE(dialogs.shown[0].prompt.contains(QString::fromUtf8(c.question)))
        << dialogs.shown[0].prompt.toStdString();
  }
}

TEST_F(TicketBaiSignatureTest, ASeriesThatLeadsOutOfTheDataFolderLoadsNoPicture) {
  writeQr(30);
  // The image exists on disk, but the series leads through "..". The path is refused, so no
  // picture loads and the sale counts as unsigned.
  page.at(QStringLiteral("txtSerie")).text = QStringLiteral("../TBAI/TB");
  dialogs.answers = {QStringLiteral("Si")};
  EXPECT_TRUE(show(QStringLiteral("TBAI-1")));
  EXPECT_TRUE(page.at(QStringLiteral("picBitmapQR")).picture.isNull());
  EXPECT_EQ(text("lblFirma"), QStringLiteral("SIN FIRMA ENCONTRADA"));
}

TEST(TicketBaiIdentifier, ReadByBoundSeriesAndCode) {
  testing_support::InvoiceFixture fixture;
  fixture.applyFile(testing_support::InvoiceFixturePath(QStringLiteral("ticketbai.sql")));
  const services::StoreConnection& principal = fixture.store().principal();
  EXPECT_EQ(ReadTicketBaiIdentifier(principal, QStringLiteral("tb"), QStringLiteral("400")),
            QStringLiteral("TBAI-B98765432-010624-ABC"));
  EXPECT_EQ(ReadTicketBaiIdentifier(principal, QStringLiteral("XX"), QStringLiteral("400")),
            QString());
  // Quote and OR text in the series and code match no row. A lower-case "tb" still matches the
  // stored series.
  EXPECT_EQ(ReadTicketBaiIdentifier(principal, QStringLiteral("TB' OR ''='"),
                                    QStringLiteral("400 OR 1=1")),
            QString());
}
