#include "app/RunForms.h"
#include "invoice/form/InvoiceController.h"
#include "invoice/form/InvoiceWindow.h"
#include "invoice/form/PrintJobPrinting.h"
#include "invoice/page/StoreSettings.h"
#include "invoice/print/PrintJobConversion.h"
#include "support/FakeDialogs.h"
#include "support/TempShop.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The demo shop's sale 125 in the real invoice window, with the touch forms a windowed run gives
// it and a print job that writes into a PDF.
class InvoiceClientEntryTest : public testing::Test {
 protected:
  InvoiceClientEntryTest() {
    run.saleCode = QStringLiteral("125");
    run.saleSeries = QStringLiteral("A");
    run.keyMode = QStringLiteral("4");
    forms = std::make_unique<app::RunForms>(app::RunFormsSetup{shop.store(), dialogs, run,
                                                               shop.folder(), false, std::nullopt,
                                                               [] { return QStringList(); }});
    controller = std::make_unique<invoice::InvoiceController>(
        invoice::InvoiceEnvironment{shop.store(), settings, dialogs, run, shop.folder(),
                                    shop.folders().dataFolder},
        invoiceForms());
    EXPECT_TRUE(controller->load());
    printing =
        std::make_unique<invoice::PrintJobPrinting>(*controller, shop.folders().workFolder, pdf());
    controller->setPrinting(printing.get());
    window = std::make_unique<invoice::InvoiceWindow>(*controller, dialogs, shop.folder());
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QCoreApplication::processEvents(); // the activation runs once the window is up
  }

  invoice::InvoiceForms invoiceForms() {
    return {forms->clientEntry(), forms->printerPicker(), conversion};
  }
  QString pdf() const { return shop.path(QStringLiteral("sale125.pdf")); }

  template <typename Widget> static Widget* Find(const QWidget* parent, const char* name) {
    auto* widget = parent->findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // Presses an invoice button that opens a modal form and runs `onForm` on that form once it is
  // up; `onForm` must close it.
  void pressWithForm(const char* button, std::function<void(QWidget&)> onForm) {
    bool reached = false;
    QTimer::singleShot(0, [&] {
      QWidget* form = QApplication::activeModalWidget();
      ASSERT_NE(form, nullptr);
      reached = true;
      onForm(*form);
    });
    QTest::mouseClick(Find<QPushButton>(window.get(), button), Qt::LeftButton);
    EXPECT_TRUE(reached);
  }

  QStringList invoiceClientLines() const {
    QStringList lines;
    for (int row = 0; row < 4; ++row) {
      lines << Find<QLineEdit>(window.get(), qPrintable(QStringLiteral("txtCliente(%1)").arg(row)))
                   ->text();
    }
    return lines;
  }

  testing_support::TempShop shop;
  testing_support::FakeDialogs dialogs;
  services::RunSettings run;
  invoice::StoreSettings settings{shop.store()};
  invoice::NoPrintJobConversion conversion;
  std::unique_ptr<app::RunForms> forms;
  std::unique_ptr<invoice::InvoiceController> controller;
  std::unique_ptr<invoice::PrintJobPrinting> printing;
  std::unique_ptr<invoice::InvoiceWindow> window;
};

} // namespace

// The operator's whole road: the client button opens the client form, a telephone typed on its
// keys loads a client of the shop, accepting fills the invoice's four client lines, and the
// printed sale keeps them.
TEST_F(InvoiceClientEntryTest, AClientTypedOnTheFormsKeysReachesTheInvoiceAndItsPrint) {
  const QStringList before = invoiceClientLines();
  ASSERT_EQ(before.value(3), QStringLiteral("28013 Madrid"));
  auto* firstBox = Find<QLineEdit>(window.get(), "txtCliente(0)");
  firstBox->setFocus();
  ASSERT_TRUE(firstBox->hasFocus());

  QStringList seenBehindTheForm;
  pressWithForm("cmdConsultaCliente(0)", [&](QWidget& form) {
    EXPECT_EQ(form.objectName(), QStringLiteral("frmCliente"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cliente"));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    seenBehindTheForm = invoiceClientLines();
    auto* key = Find<QLineEdit>(&form, "txtTelefono");
    EXPECT_EQ(key->text(), QStringLiteral("600123456"));
    for (int i = 0; i < 9; ++i) {
      QTest::mouseClick(Find<QPushButton>(&form, "cmdBorrar"), Qt::LeftButton);
    }
    for (const char* name :
         {"cmd6", "cmd5", "cmd5", "cmd4", "cmd4", "cmd3", "cmd3", "cmd2", "cmd2"}) {
      QTest::mouseClick(Find<QPushButton>(&form, name), Qt::LeftButton);
    }
    EXPECT_EQ(key->text(), QStringLiteral("655443322"));
    QTest::mouseClick(Find<QPushButton>(&form, "ImageCargar"), Qt::LeftButton);
    EXPECT_EQ(Find<QLineEdit>(&form, "txtCliente1")->text(), QStringLiteral("Carmen Ortega Vidal"));
    QTest::mouseClick(Find<QPushButton>(&form, "ImageAceptar"), Qt::LeftButton);
  });
  // Opening the form is no leaving of the first box: the invoice behind it stays as it was.
  EXPECT_EQ(seenBehindTheForm, before);

  const QStringList client = {QStringLiteral("655443322"), QStringLiteral("Carmen Ortega Vidal"),
                              QStringLiteral("Calle de Alcalá 85, 2º"),
                              QStringLiteral("28009 Madrid")};
  EXPECT_EQ(invoiceClientLines(), client);

  QTest::mouseClick(Find<QPushButton>(window.get(), "cmdImprimir"), Qt::LeftButton);
  EXPECT_TRUE(QFile::exists(pdf()));
  QSqlQuery sale(shop.store().principal().database());
  ASSERT_TRUE(sale.exec(QStringLiteral(
                  "SELECT Cliente1, Cliente2, Cliente3, Cliente4, Impresa FROM Facturas "
                  "WHERE Codigo = 125")) &&
              sale.next());
  EXPECT_EQ((QStringList{sale.value(0).toString(), sale.value(1).toString(),
                         sale.value(2).toString(), sale.value(3).toString()}),
            client);
  EXPECT_EQ(sale.value(4).toString(), QStringLiteral("S"));
}
