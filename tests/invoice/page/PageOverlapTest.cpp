// Nothing on the invoice page is drawn over another thing: no text over a text, no box, button or
// picture over the lines grid, in the page's ordinary, browsing and TicketBAI states, with the
// texts a sale fills in.
#include "invoice/form/PageStates.h"
#include "invoice/load/PageCaptions.h"
#include "invoice/load/TicketBaiSignature.h"
#include "invoice/page/DesignPage.h"
#include "invoice/page/PageModel.h"
#include "invoice/render/QtFont.h"
#include "services/RunSettings.h"

#include "FakeSettings.h"
#include "support/FakeDialogs.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace invoice;

namespace {

struct Ink {
  QString name;
  QRect box; // twips
};

// Where an element leaves ink: a label its text (as wide as the text, as high as a line of it,
// placed by its alignment), a framed or filled box its whole box, a picture its box, a button the
// area it takes on screen.
std::vector<Ink> VisibleInk(const PageModel& page) {
  std::vector<Ink> inks;
  for (const PageElement& element : page.elements()) {
    if (!element.visible || element.isLine()) {
      continue;
    }
    const QRect box(element.left, element.top, element.width, element.height);
    switch (element.kind) {
    case ElementKind::Label: {
      if (element.text.trimmed().isEmpty()) {
        break;
      }
      const QFontMetrics metrics(ToQFont(element.font));
      const int width = std::min(metrics.horizontalAdvance(element.text), element.width);
      const int height = std::min(metrics.height(), element.height);
      int left = element.left;
      if (element.alignment == TextAlignment::Right) {
        left = box.right() + 1 - width;
      } else if (element.alignment == TextAlignment::Center) {
        left = element.left + (element.width - width) / 2;
      }
      inks.push_back({element.name, QRect(left, element.top, width, height)});
      break;
    }
    case ElementKind::TextBox:
      if (element.borderStyle != 0 || !element.text.isEmpty()) {
        inks.push_back({element.name, box});
      }
      break;
    case ElementKind::Picture:
      if (!element.picture.isNull()) {
        inks.push_back({element.name, box});
      }
      break;
    default:
      inks.push_back({element.name, box});
      break;
    }
  }
  const LinesGrid& grid = page.grid();
  if (grid.visible) {
    inks.push_back({QStringLiteral("dbg"), QRect(grid.left, grid.top, grid.width, grid.height)});
  }
  return inks;
}

// "a / b" for every two inks that share more than their edges, and what leaves the page.
QStringList Collisions(const PageModel& page) {
  const std::vector<Ink> inks = VisibleInk(page);
  QStringList found;
  const QRect panel(0, 0, page.panelWidth, page.panelHeight);
  for (std::size_t i = 0; i < inks.size(); ++i) {
    if (!panel.contains(inks[i].box)) {
      found << inks[i].name + QStringLiteral(" / the page's edge");
    }
    for (std::size_t j = i + 1; j < inks.size(); ++j) {
      if (inks[i].box.intersects(inks[j].box)) {
        found << inks[i].name + QStringLiteral(" / ") + inks[j].name;
      }
    }
  }
  return found;
}

// The texts a sale gives the page, long enough to fill their boxes where a shop's would.
void FillLikeASale(PageModel& page) {
  page.at(QStringLiteral("txtCodigo")).text = QStringLiteral("125");
  page.at(QStringLiteral("txtFecha")).text = QStringLiteral("11/12/2026");
  page.at(QStringLiteral("txtHora")).text = QStringLiteral("12:30:00");
  page.at(QStringLiteral("lblCodigoVendedor")).text = QStringLiteral("1");
  page.at(QStringLiteral("lblNombreVendedor")).text = QStringLiteral("Ana García Fernández");
  page.at(QStringLiteral("lbl(2)")).text += QStringLiteral(" FERRETERÍA LÓPEZ");
  for (int row = 0; row < 4; ++row) {
    page.at(ArrayElementName(QStringLiteral("txtCliente"), row)).text =
        QStringLiteral("Cliente línea %1").arg(row);
    page.at(ArrayElementName(QStringLiteral("txtVendedor"), row)).text =
        QStringLiteral("Empresa línea %1").arg(row);
  }
  page.at(QStringLiteral("txtTotal")).text = QStringLiteral("17,50");
  page.at(QStringLiteral("lblFirma")).visible = true;
}

class PageOverlapTest : public testing::Test {
 protected:
  PageModel pageFor(const services::RunSettings& run) {
    PageModel page = CreateDesignPage();
    ApplyCaptions(page, settings, run.portugueseMode);
    ApplyButtonStates(page, run);
    FillLikeASale(page);
    return page;
  }

  FakeSettings settings;
  testing_support::FakeDialogs dialogs;
};

} // namespace

TEST_F(PageOverlapTest, NothingIsDrawnOverAnotherThingInAnyState) {
  services::RunSettings live;
  services::RunSettings browsing;
  browsing.archivedVersionMode = true;
  browsing.currentVersion = QStringLiteral("2");
  services::RunSettings portuguese;
  portuguese.portugueseMode = true;
  services::RunSettings ticketBai;
  ticketBai.ticketBaiClient = true;
  for (const auto& [name, run] :
       {std::pair{"live", live}, std::pair{"browsing", browsing},
        std::pair{"portuguese", portuguese}, std::pair{"TicketBAI", ticketBai}}) {
    SCOPED_TRACE(name);
    const PageModel page = pageFor(run);
    EXPECT_TRUE(Collisions(page).isEmpty())
        << Collisions(page).join(QStringLiteral(", ")).toStdString();
  }
}

// A TicketBAI QR keeps to the room its box has, whatever the picture's size: above the page's foot,
// beside the page and carried-forward captions.
TEST_F(PageOverlapTest, ATicketBaiQrOfAnySizeStaysInItsPlace) {
  services::RunSettings run;
  run.ticketBaiClient = true;
  for (const int side : {90, 200, 600}) {
    SCOPED_TRACE(side);
    PageModel page = pageFor(run);
    page.at(QStringLiteral("txtSerie")).text = QStringLiteral("TB");
    page.at(QStringLiteral("txtCodigo")).text = QStringLiteral("400");
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("TBAI/TB400")));
    QImage qr(side, side, QImage::Format_RGB32);
    qr.fill(Qt::black);
    ASSERT_TRUE(qr.save(data.filePath(QStringLiteral("TBAI/TB400/TB400.jpg")), "JPG"));
    settings.values.insert(QStringLiteral("TBAI SUBCARPETA"), QStringLiteral("TBAI"));
    ASSERT_TRUE(TicketBaiSignature(page, settings, dialogs, data.path(), false)
                    .show(QStringLiteral("TBAI-B98765432-010624-ABC")));
    const PageElement& shown = page.at(QStringLiteral("picBitmapQR"));
    ASSERT_FALSE(shown.picture.isNull());
    EXPECT_EQ(shown.width, shown.height); // still square
    EXPECT_TRUE(Collisions(page).isEmpty())
        << Collisions(page).join(QStringLiteral(", ")).toStdString();
  }
}
