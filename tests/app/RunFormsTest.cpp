#include "app/RunForms.h"
#include "app/FormClientEntry.h"
#include "app/LauncherClientSearch.h"
#include "invoice/form/ClientButton.h"
#include "invoice/page/DesignPage.h"
#include "invoice/page/StoreSettings.h"
#include "pickers/BatchPickerPresenter.h"
#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"
#include "support/FakeDialogs.h"
#include "support/TempShop.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace {

const QStringList Installed{QStringLiteral("Oficina"), QStringLiteral("Caja HP")};

class RunFormsTest : public testing::Test {
 protected:
  RunFormsTest() {
    services::SetConfigValue(shop.store().principal(), services::settings::AskPrinter,
                             QStringLiteral("S"));
  }

  app::RunFormsSetup setup(bool batch, std::optional<QString> pick = std::nullopt) {
    return {shop.store(),
            dialogs,
            run,
            shop.folder(),
            batch,
            std::move(pick),
            [] { return Installed; }};
  }

  // Closes the next modal window without accepting it, once it is up, and notes its name.
  void closeNextWindow() {
    QTimer::singleShot(0, [this] {
      QWidget* window = QApplication::activeModalWidget();
      ASSERT_NE(window, nullptr);
      opened << window->objectName() + QStringLiteral(": ") + window->windowTitle();
      window->close();
    });
  }

  testing_support::TempShop shop;
  testing_support::FakeDialogs dialogs;
  services::RunSettings run;
  QStringList opened;
};

} // namespace

TEST_F(RunFormsTest, ABatchPrinterPickerTakesTheRowWhoseValueIsThePick) {
  const struct {
    std::optional<QString> pick;
    std::optional<QString> printer;
  } cases[] = {
      {QStringLiteral("Caja HP"), QStringLiteral("Caja HP")},
      {QStringLiteral("Caja"), std::nullopt}, // part of a name is no row
      {QStringLiteral("Impresora"), std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    app::RunForms forms(setup(true, c.pick));
    EXPECT_EQ(forms.printerPicker().pickPrinter(), c.printer) << c.pick.value_or("-").toStdString();
  }
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(RunFormsTest, ABatchRunNeverOpensTheClientEntryForm) {
  app::RunForms forms(setup(true, QStringLiteral("Oficina")));
  invoice::ClientEntryBoxes boxes;
  boxes.lines = {QStringLiteral("944000000"), QStringLiteral("Ane"), QString(), QString()};
  EXPECT_FALSE(forms.clientEntry().ask(boxes).has_value());
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
  EXPECT_TRUE(dialogs.shown.empty());
}

// The windowed run shows its forms as windows; closing one without a choice changes nothing.
TEST_F(RunFormsTest, AWindowedRunOpensThePrinterListAndTheClientEntryForm) {
  app::RunForms forms(setup(false));
  closeNextWindow();
  EXPECT_FALSE(forms.printerPicker().pickPrinter().has_value());
  closeNextWindow();
  EXPECT_FALSE(forms.clientEntry().ask({}).has_value());
  EXPECT_EQ(opened, (QStringList{QStringLiteral("frmConsultaTactil: Consulta de Impresoras"),
                                 QStringLiteral("frmCliente: Cliente")}));
}

// The client form's search picks a client key from the client file once the clients have moved
// there, else from the clients of past sales; the run offers no country list.
TEST_F(RunFormsTest, TheClientSearchPicksAKeyFromTheShopsClients) {
  const struct {
    bool clientsMoved;
    QString pick;
    std::optional<QString> key;
  } cases[] = {
      {false, QStringLiteral("600123456"), QStringLiteral("600123456")}, // sale 125's client
      {true, QStringLiteral("B12345674"), QStringLiteral("B12345674")},
      {true, QStringLiteral("600"), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pick.toStdString());
    services::SetConfigValue(shop.store().master(), services::settings::ClientsMoved,
                             c.clientsMoved ? QStringLiteral("S") : QStringLiteral("N"));
    pickers::BatchPickerPresenter presenter(c.pick);
    app::LauncherClientSearch search(
        {shop.store(), dialogs, run, shop.folder(), nullptr, [] { return Installed; }}, presenter);
    EXPECT_EQ(search.pickClient(QString()), c.key);
    EXPECT_FALSE(search.pickCountry().has_value());
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

namespace {

// Stands in for the client entry form: keeps the lines it opened on, answers as told.
struct ScriptedForm {
  std::vector<std::array<QString, 4>> openedOn;
  std::optional<clients::ClienteDevuelto> answer;

  app::FormClientEntry entry() {
    return app::FormClientEntry([this](const std::array<QString, 4>& lines) {
      openedOn.push_back(lines);
      return answer;
    });
  }
};

} // namespace

// From the invoice's boxes to the form and back, through the client button: the Portuguese fourth
// line reaches the form whole and the form's town and country come back as one line.
TEST_F(RunFormsTest, TheClientLinesTravelToTheFormAndBack) {
  const struct {
    bool portuguese;
    QString fourthOnPage;
    QString formGets;
    QString formTown;
    QString pageShows;
  } cases[] = {
      {false, QStringLiteral("Bilbao (Bizkaia)"), QStringLiteral("Bilbao (Bizkaia)"),
       QStringLiteral("Getxo"), QStringLiteral("Getxo")},
      {true, QStringLiteral("Porto (PT)"), QStringLiteral("Porto (PT)"),
       QStringLiteral("Lisboa·|·ES"), QStringLiteral("Lisboa (ES)")},
      {true, QStringLiteral("Braga"), QStringLiteral("Braga"), QStringLiteral("Faro·|·"),
       QStringLiteral("Faro")},
      {true, QStringLiteral("Vila Real ( PT )"), QStringLiteral("Vila Real (PT)"),
       QStringLiteral("Vila Real·|·PT"), QStringLiteral("Vila Real (PT)")},
  };
  const invoice::StoreSettings settings(shop.store());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fourthOnPage.toStdString());
    invoice::PageModel page = invoice::CreateDesignPage();
    const auto box = [&page](int row) -> QString& {
      return page.at(invoice::ArrayElementName(QStringLiteral("txtCliente"), row)).text;
    };
    box(0) = QStringLiteral("911");
    box(1) = QStringLiteral("Rosa");
    box(2) = QStringLiteral("Rua Nova 2");
    box(3) = c.fourthOnPage;
    ScriptedForm form;
    form.answer = clients::ClienteDevuelto{QStringLiteral("922"), QStringLiteral("Rui"),
                                           QStringLiteral("Praça 1"), c.formTown};
    app::FormClientEntry entry = form.entry();

    EXPECT_EQ(invoice::ClientButton(settings, dialogs, entry, c.portuguese).press(page),
              invoice::ClientButtonOutcome::Accepted);
    ASSERT_EQ(form.openedOn.size(), 1U);
    EXPECT_EQ(form.openedOn[0],
              (std::array<QString, 4>{QStringLiteral("911"), QStringLiteral("Rosa"),
                                      QStringLiteral("Rua Nova 2"), c.formGets}));
    EXPECT_EQ((std::array<QString, 4>{box(0), box(1), box(2), box(3)}),
              (std::array<QString, 4>{QStringLiteral("922"), QStringLiteral("Rui"),
                                      QStringLiteral("Praça 1"), c.pageShows}));

    form.answer.reset(); // closed without accepting
    EXPECT_EQ(invoice::ClientButton(settings, dialogs, entry, c.portuguese).press(page),
              invoice::ClientButtonOutcome::Cancelled);
    EXPECT_EQ(box(3), c.pageShows);
  }
}

namespace {

// Runs `onForm` on the next modal window once it is up: call it just before the click that opens
// the window, since the click only returns once that window has closed.
void OnNextModal(std::function<void(QWidget&)> onForm) {
  QTimer::singleShot(0, [onForm = std::move(onForm)] {
    QWidget* form = QApplication::activeModalWidget();
    ASSERT_NE(form, nullptr);
    onForm(*form);
  });
}

void Click(const QWidget& form, const char* name) {
  auto* button = form.findChild<QPushButton*>(QLatin1String(name));
  ASSERT_NE(button, nullptr) << name;
  QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// The forms a windowed run chains together: the client form's search opens the client list, whose
// keyboard button opens the description form; what is typed there searches the list, and the
// client picked comes back loaded into the client form.
TEST_F(RunFormsTest, TheClientFormsSearchAndTheListsKeyboardReachEachOther) {
  app::RunForms forms(setup(false));
  QStringList titles;
  QString searched;
  QString loadedName;
  OnNextModal([&](QWidget& clientForm) {
    titles << clientForm.windowTitle();
    OnNextModal([&](QWidget& list) {
      titles << list.windowTitle();
      OnNextModal([&](QWidget& description) {
        titles << description.windowTitle();
        for (const char* key : {"cmd6", "cmd5", "cmd5"}) {
          Click(description, key);
        }
        Click(description, "LabelAceptarNotaCocina");
      });
      Click(list, "cmd_3");
      searched = list.findChild<QLineEdit*>(QStringLiteral("txt"))->text();
      Click(list, "cmd_0");
    });
    Click(clientForm, "ImageBuscar");
    loadedName = clientForm.findChild<QLineEdit*>(QStringLiteral("txtCliente1"))->text();
    Click(clientForm, "ImageAceptar");
  });
  const auto answer = forms.clientEntry().ask({});

  EXPECT_EQ(titles, (QStringList{QStringLiteral("Cliente"), QStringLiteral("Consulta de Cliente"),
                                 QStringLiteral("Concepto")}));
  EXPECT_EQ(searched, QStringLiteral("655"));
  EXPECT_EQ(loadedName, QStringLiteral("Carmen Ortega Vidal"));
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->lines, (std::array<QString, 3>{QStringLiteral("655443322"),
                                                   QStringLiteral("Carmen Ortega Vidal"),
                                                   QStringLiteral("Calle de Alcalá 85, 2º")}));
  EXPECT_EQ(answer->fourth, QStringLiteral("28009 Madrid"));
}
