/*
 * Checks the tables that map each script variable name to the page element it sets.
 * ElementsByVariable merges the header, free label, free line and footer tables, failing on any
 * variable that appears twice; the test then pins sample mappings, requires every mapped element
 * to exist on the design page, and requires lbl_2 to be the one header target flagged as the
 * seller caption.
 */
#include "invoice/layout/LayoutFileTargets.h"
#include "invoice/page/DesignPage.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

using namespace invoice;

namespace {

QHash<QString, QString> ElementsByVariable() {
  QHash<QString, QString> elements;
  // The four tables share one set of names, so a duplicate would make its element depend on the
  // order of this list, since insert keeps the last value.
  for (const auto* targets :
       {&HeaderLayoutTargets(), &FreeLabelTargets(), &FreeLineTargets(), &FooterLayoutTargets()}) {
    for (const LayoutTarget& target : *targets) {
      EXPECT_FALSE(elements.contains(target.variable)) << target.variable.toStdString();
      elements.insert(target.variable, target.element);
    }
  }
  return elements;
}

} // namespace

// The shops' files are written against these variable names: a change to the page's names must
// not change what the files address.
TEST(LayoutFileTargets, TheFilesNamesReachThePagesElements) {
  const QHash<QString, QString> elements = ElementsByVariable();
  const struct {
    const char* variable;
    const char* element;
  } cases[] = {
      {"lbl_1", "lbl(1)"},
      {"txtCodigo", "txtCodigo"},
      {"txtCliente_3", "txtCliente(3)"},
      {"lblNombreVendedor", "lblNombreVendedor"},
      {"lblLibre_14", "lblLibre(14)"},
      {"LineLibre_19", "LineLibre(19)"},
      {"lblPagina_0", "lblPagina(0)"},
      {"txtPorcentajeIVA_2", "txtPorcentajeIva(2)"},
      {"txtIVA", "txtIva"},
      {"txtCambio", "txtCambio"},
  };
  // Underscore-index names become parenthesised array elements, and the IVA spelling reaches the
  // element spelt Iva.
  for (const auto& c : cases) {
    EXPECT_EQ(elements.value(QString::fromLatin1(c.variable)), QString::fromLatin1(c.element))
        << c.variable;
  }
  // Every entry must name an element CreateDesignPage builds, so renaming an element on the page
  // fails here with the variable that reaches it.
  const PageModel page = CreateDesignPage();
  for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
    EXPECT_NE(page.find(it.value()), nullptr) << it.key().toStdString();
  }
  QStringList sellerCaptions;
  for (const LayoutTarget& target : HeaderLayoutTargets()) {
    if (target.sellerCaption) {
      sellerCaptions << target.variable;
    }
  }
  // Comparing whole lists checks the count as well: a second flagged target would fail.
  EXPECT_EQ(sellerCaptions, QStringList{QStringLiteral("lbl_2")});
}
