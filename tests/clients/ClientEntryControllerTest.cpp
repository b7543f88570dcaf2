/*
 * Exercises the client entry form's controller without widgets. A ClientShop fixture opens
 * controllers on four prefilled lines, and the tests read and set the boxes by index. The cases
 * cover loading a client by exact key, either from Clientes or, before the clients moved, from the
 * sales history. They also cover the on-screen and physical keyboards with their Portuguese
 * restrictions, the NIF check on accepting, captions on opening, search and country picks, date
 * tidying and observations. Dialogs are faked, so shown messages are recorded and answers come
 * from a script.
 */
#include "clients/ClientEntryController.h"

#include "ClientFixture.h"
#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace clients;
using clients_testing::ClientShop;
using clients_testing::Exec;

namespace {

// The four lines a form opens on: key, name, address and town.
std::array<QString, 4> Lines(const char* key, const char* name, const char* address,
                             const char* town) {
  return {QString::fromUtf8(key), QString::fromUtf8(name), QString::fromUtf8(address),
          QString::fromUtf8(town)};
}

// Reads every box from KeyBox to CountryBox in index order. The cases below expect five entries:
// key, name, address, town and country.
QStringList Boxes(const ClientEntryController& form) {
  QStringList boxes;
  for (int box = KeyBox; box <= CountryBox; ++box) {
    boxes << form.box(box);
  }
  return boxes;
}

// Gives -1 when the count query returns no row.
int CountRows(const services::StoreConnection& connection, const QString& table) {
  QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM ") + table, connection.database());
  return query.next() ? query.value(0).toInt() : -1;
}

} // namespace

TEST(ClientEntryLoad, FillsTheBoxesFromClientesByTheExactKey) {
  struct Case {
    const char* key;
    bool portuguese;
    QStringList boxes;
  };
  // These are the boxes after a load that finds nothing. The test puts the tried key in place of
  // "?" before comparing. The country stays empty because each case clears it before loading.
  const QStringList untouched = {QStringLiteral("?"), QStringLiteral("old name"),
                                 QStringLiteral("old address"), QStringLiteral("old town"),
                                 QString()};
  // O'Brien loads its own client, so a quote in the key is matched as a plain character. "%" and
  // "60012345_" find nothing, so the match is exact rather than a pattern.
  const Case cases[] = {
      {"600123456",
       false,
       {"600123456", "Lucía Fernández Ruiz", "Calle Mayor 12, 3º B", "28013 Madrid", ""}},
      {"123456789",
       true,
       {"123456789", "Maria João Sousa", "Rua Augusta 150", "1100-053 Lisboa", "PT"}},
      {"O'Brien", false, {"O'Brien", "Seán O'Brien", "Quay 2", "Dublin", ""}},
      // Hostile keys find nothing and change nothing.
      {"' OR '1'='1", false, untouched},
      {"600123456' --", false, untouched},
      {"%", false, untouched},
      {"60012345_", false, untouched},
  };
  ClientShop shop;
  for (const Case& c : cases) {
    // In Portuguese mode the Lisbon client's country comes out as PT in CountryBox. In Spanish
    // mode the country box stays empty.
    shop.run.portugueseMode = c.portuguese;
    auto form = shop.open(Lines("", "old name", "old address", "old town"));
    // Cleared because a Portuguese form opened with an empty key starts with PT, which the
    // untouched boxes would not expect.
    form->setBox(CountryBox, QString());
    form->setBox(KeyBox, QString::fromUtf8(c.key));
    const int clientsBefore = CountRows(shop.shop.store().data(), QStringLiteral("Clientes"));
    form->usrCargar(0);
    QStringList expected = c.boxes;
    // A case that finds nothing expects every box unchanged except the key box, which keeps the
    // key that was tried.
    if (expected == untouched) {
      expected[0] = QString::fromUtf8(c.key);
    }
    EXPECT_EQ(Boxes(*form), expected) << c.key;
    // A load never adds or removes client rows, whatever the key holds.
    EXPECT_EQ(CountRows(shop.shop.store().data(), QStringLiteral("Clientes")), clientsBefore);
  }
}

TEST(ClientEntryLoad, AnEmptyKeyLoadsNothing) {
  ClientShop shop;
  auto form = shop.open(Lines("", "kept", "", ""));
  // With an empty key box nothing is looked up, and the name box keeps its text.
  form->usrCargar(0);
  EXPECT_EQ(form->box(NameBox), QStringLiteral("kept"));
}

// Under the check, a deregistered client empties the key box, leaves the other boxes as they were
// and shows exactly one exclamation. Without the check, the same key loads normally and shows
// nothing.
TEST(ClientEntryLoad, ADeregisteredClientIsRefusedOnlyUnderTheCheck) {
  ClientShop checked;
  checked.run.deregistrationCheck = true;
  auto form = checked.open(Lines("611222333", "before", "", ""));
  form->usrCargar(0);
  EXPECT_EQ(form->box(KeyBox), QString());
  EXPECT_EQ(form->box(NameBox), QStringLiteral("before"));
  ASSERT_EQ(checked.dialogs.shown.size(), 1u);
  EXPECT_EQ(checked.dialogs.shown[0].kind, services::MessageKind::Exclamation);
  EXPECT_EQ(checked.dialogs.shown[0].prompt, QStringLiteral("Cliente dado de BAJA."));

  ClientShop unchecked;
  auto loaded = unchecked.open(Lines("611222333", "before", "", ""));
  loaded->usrCargar(0);
  EXPECT_EQ(loaded->box(NameBox), QStringLiteral("Pedro Sanz"));
  EXPECT_TRUE(unchecked.dialogs.shown.empty());

  // A client in good standing passes the check.
  ClientShop good;
  good.run.deregistrationCheck = true;
  auto passes = good.open(Lines("600123456", "", "", ""));
  passes->usrCargar(0);
  EXPECT_EQ(passes->box(NameBox), QStringLiteral("Lucía Fernández Ruiz"));
}

TEST(ClientEntryLoad, MarkerFilesShowStatisticsAndObservations) {
  ClientShop shop;
  shop.run.clientStatistics = true;
  auto plain = shop.open(Lines("600123456", "", "", ""));
  plain->usrCargar(0);
  // With statistics on but no marker files, neither panel shows.
  EXPECT_FALSE(plain->statisticsVisible());
  EXPECT_FALSE(plain->observationsVisible());

  shop.addMarker(QStringLiteral("c29561d.ocx"));
  shop.addMarker(QStringLiteral("C28481.OCX")); // found without regard to case
  auto marked = shop.open(Lines("600123456", "", "", ""));
  marked->usrCargar(0);
  EXPECT_TRUE(marked->statisticsVisible());
  EXPECT_TRUE(marked->observationsVisible());
  EXPECT_TRUE(marked->listingVisible());
  EXPECT_EQ(marked->listingCaption(), QStringLiteral("Observaciones"));
}

// ClientShop(false) builds a shop whose clients have not moved. Mode 0 then reads clients from the
// Facturas and ClientesOld rows below.
TEST(ClientEntryLoad, BeforeTheClientsMovedTheHistoryIsReadInOrder) {
  ClientShop shop(false);
  const services::StoreConnection& principal = shop.shop.store().principal();
  const QString sale =
      QStringLiteral("INSERT INTO Facturas (Codigo, Fecha, Cliente1, Cliente2, Cliente3, Cliente4) "
                     "VALUES (?, ?, ?, ?, ?, ?)");
  // Sales 9001 and 9002 keep the key in Cliente4 after the three lines. Sale 9003 keeps it in
  // Cliente1 with the lines after it. Both layouts are found by key.
  Exec(principal, sale,
       {9001, QStringLiteral("2024-01-10"), QStringLiteral("Old name"), QStringLiteral("Old st"),
        QStringLiteral("Old town"), QStringLiteral("K4")});
  Exec(principal, sale,
       {9002, QStringLiteral("2025-03-01"), QStringLiteral("New name"), QStringLiteral("New st"),
        QStringLiteral("New town"), QStringLiteral("K4")});
  Exec(principal, sale,
       {9003, QStringLiteral("2025-03-01"), QStringLiteral("K1"), QStringLiteral("Key first"),
        QStringLiteral("Street 1"), QStringLiteral("Town 1")});
  const QString old =
      QStringLiteral("INSERT INTO ClientesOld (Cliente1, Cliente2, Cliente3, Cliente4) "
                     "VALUES (?, ?, ?, ?)");
  // ClientesOld holds the same two layouts: OLD4 with the key last and OLD1 with the key first.
  Exec(principal, old,
       {QStringLiteral("Old4 name"), QStringLiteral("Old4 st"), QStringLiteral("Old4 town"),
        QStringLiteral("OLD4")});
  Exec(principal, old,
       {QStringLiteral("OLD1"), QStringLiteral("Old1 name"), QStringLiteral("Old1 st"),
        QStringLiteral("Old1 town")});

  struct Case {
    const char* key;
    QStringList lines;
  };
  // K4 is on sales from 2024-01-10 and 2025-03-01, and the 2025 sale's lines are loaded. The
  // quoted keys leave the prefilled a, b and c untouched.
  const Case cases[] = {
      {"K4", {"New name", "New st", "New town"}}, // the newest sale wins
      {"K1", {"Key first", "Street 1", "Town 1"}},
      {"OLD4", {"Old4 name", "Old4 st", "Old4 town"}},
      {"OLD1", {"Old1 name", "Old1 st", "Old1 town"}},
      {"O'Brien", {"a", "b", "c"}}, // in Clientes only: not read before the move
      {"K4' OR ''='", {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    auto form = shop.open(Lines(c.key, "a", "b", "c"));
    form->usrCargar(0);
    // Only name, address and town are compared.
    EXPECT_EQ(Boxes(*form).mid(1, 3), c.lines) << c.key;
  }
  // Only mode 0 falls back to the history.
  auto other = shop.open(Lines("K4", "a", "b", "c"));
  other->usrCargar(1);
  EXPECT_EQ(other->box(NameBox), QStringLiteral("a"));
}

// Each case opens a fresh form with "1" in the active box. Capitals are on at opening, so cmdMayu
// is pressed only to turn them off. In Portuguese mode the key box ignores comma, point, space,
// hyphen and º. The country box ignores digits and letters, yet cmdBorrar still empties it. The
// name and town boxes keep comma and hyphen, and Spanish mode types into the key and country boxes
// freely.
TEST(ClientEntryKeyboard, TypesIntoTheActiveBoxWithThePortugueseRestrictions) {
  struct Case {
    const char* key;
    bool capitals;
    int box;
    bool portuguese;
    const char* text; // the box after the key, starting from "1"
  };
  const Case cases[] = {
      {"cmdA", true, NameBox, false, "1A"},      {"cmdA", false, NameBox, true, "1a"},
      {"cmdÑ", true, TownBox, true, "1Ñ"},       {"cmdÑ", false, KeyBox, false, "1ñ"},
      {"cmdComa", true, KeyBox, false, "1,"},    {"cmdComa", true, KeyBox, true, "1"},
      {"cmdPunto", true, KeyBox, true, "1"},     {"cmdEspacio", true, KeyBox, true, "1"},
      {"cmdGuion", true, KeyBox, true, "1"},     {"cmdPrimero", false, KeyBox, true, "1"},
      {"cmdArr", true, KeyBox, true, "1@"},      {"cmd2", true, KeyBox, true, "12"},
      {"cmdComa", true, NameBox, true, "1,"},    {"cmdGuion", true, TownBox, true, "1-"},
      {"cmd2", true, CountryBox, true, "1"},     {"cmdA", true, CountryBox, true, "1"},
      {"cmdBorrar", true, CountryBox, true, ""}, {"cmd2", true, CountryBox, false, "12"},
      {"cmdSla", true, DateBox, true, "1/"},     {"cmdPrimero", true, FreeBox, true, "1º"},
  };
  ClientShop shop;
  for (const Case& c : cases) {
    shop.run.portugueseMode = c.portuguese;
    auto form = shop.open();
    form->setActiveBox(c.box);
    form->setBox(c.box, QStringLiteral("1"));
    if (!c.capitals) {
      form->pressKey(QStringLiteral("cmdMayu"));
    }
    form->pressKey(QString::fromUtf8(c.key));
    EXPECT_EQ(form->box(c.box), QString::fromUtf8(c.text))
        << c.key << " box " << c.box << " pt " << c.portuguese;
  }
}

// acceptsTyped says whether one typed character may enter a box. A Spanish form takes a point in
// the key box.
TEST(ClientEntryKeyboard, ThePhysicalKeyboardFilterDropsPunctuationInPortugueseMode) {
  ClientShop shop;
  auto spanish = shop.open();
  EXPECT_TRUE(spanish->acceptsTyped(KeyBox, QLatin1Char('.')));
  EXPECT_FALSE(spanish->enterMovesToName());

  shop.run.portugueseMode = true;
  auto form = shop.open();
  // In Portuguese mode the key, name, address and country boxes refuse each of ª º - _ . , : ; and
  // still take digits.
  for (int box : {KeyBox, NameBox, AddressBox, CountryBox}) {
    for (QChar refused : QStringLiteral("ªº-_.,:;")) {
      EXPECT_FALSE(form->acceptsTyped(box, refused)) << box;
    }
    EXPECT_TRUE(form->acceptsTyped(box, QLatin1Char('7')));
  }
  // The town box takes the hyphen but not the comma, while the date and free boxes take the
  // characters tried here.
  EXPECT_TRUE(form->acceptsTyped(TownBox, QLatin1Char('-')));
  EXPECT_FALSE(form->acceptsTyped(TownBox, QLatin1Char(',')));
  EXPECT_TRUE(form->acceptsTyped(DateBox, QLatin1Char('.')));
  EXPECT_TRUE(form->acceptsTyped(FreeBox, QLatin1Char(';')));
  EXPECT_FALSE(form->enterMovesToName());
  // The marker is added after the form opened, and the same form then moves Enter to the name. So
  // the file is looked for on each call, not once at opening.
  shop.addMarker(QStringLiteral("cENTER.ocx"));
  EXPECT_TRUE(form->enterMovesToName());
}

// In Portuguese mode with country PT the key goes through the NIF check. 123456789 passes
// silently; 123456780, 12345678A and 1234 fail. With the picture control a failure asks, and the
// form is accepted only on the answer Si. With the label control it only tells and accepts anyway.
// Country ES, the key Consumidor Final or Spanish mode skip the check.
TEST(ClientEntryAccept, TheNifCheckAsksTellsOrStaysSilent) {
  struct Case {
    bool portuguese;
    const char* key;
    const char* country;
    ClientEntryController::AcceptControl control;
    const char* answer;
    bool accepted;
    int messages;
  };
  using Control = ClientEntryController::AcceptControl;
  const Case cases[] = {
      {true, "123456780", "PT", Control::Picture, "No", false, 1},
      {true, "123456780", "PT", Control::Picture, "Si", true, 1},
      {true, "123456780", "PT", Control::Label, "No", true, 1},
      {true, "123456789", "PT", Control::Picture, "No", true, 0},
      {true, "12345678A", "PT", Control::Picture, "No", false, 1},
      {true, "1234", "PT", Control::Picture, "No", false, 1},
      {true, "1234", "ES", Control::Picture, "No", true, 0},
      {true, "Consumidor Final", "PT", Control::Picture, "No", true, 0},
      {false, "1234", "PT", Control::Picture, "No", true, 0},
  };
  ClientShop shop;
  for (const Case& c : cases) {
    shop.run.portugueseMode = c.portuguese;
    shop.dialogs.shown.clear();
    // One scripted answer per case, used only if the check asks.
    shop.dialogs.answers = {QString::fromUtf8(c.answer)};
    auto form = shop.open(Lines(c.key, "", "", ""));
    form->setBox(CountryBox, QString::fromUtf8(c.country));
    form->acceptChecked(c.control);
    EXPECT_EQ(form->accepted(), c.accepted) << c.key;
    // A form that was not accepted wants focus back on the key box.
    EXPECT_EQ(form->wantsKeyBoxFocus(), !c.accepted) << c.key;
    ASSERT_EQ(static_cast<int>(shop.dialogs.shown.size()), c.messages) << c.key;
    if (c.messages == 1) {
      const auto& shown = shop.dialogs.shown[0];
      EXPECT_EQ(shown.title, QStringLiteral("Cliente"));
      EXPECT_TRUE(shown.prompt.startsWith(QStringLiteral("O NIF ") + QString::fromUtf8(c.key) +
                                          QStringLiteral(" que introduziu não está de acordo")));
      // Only the picture control's message ends with the question; the label control's message
      // only informs.
      EXPECT_EQ(shown.prompt.endsWith(QStringLiteral("Deseja continuar?")),
                c.control == Control::Picture);
    }
  }
}

// In Portuguese mode, a town line ending in a bracketed country is split on opening, ignoring the
// spaces inside the brackets. Accepting the form unchanged hands the lines back with town and
// country joined by "·|·". A Spanish form keeps the town line whole.
TEST(ClientEntryAccept, EscapeOnAFreshFormHandsBackThePrefilledLines) {
  ClientShop shop;
  shop.run.portugueseMode = true;
  auto form = shop.open(Lines("123456789", "Maria", "Rua", "Lisboa ( ES )"));
  EXPECT_EQ(form->box(TownBox), QStringLiteral("Lisboa"));
  EXPECT_EQ(form->box(CountryBox), QStringLiteral("ES"));
  form->accept();
  ASSERT_TRUE(form->returned().has_value());
  EXPECT_EQ(*form->returned(),
            (ClienteDevuelto{QStringLiteral("123456789"), QStringLiteral("Maria"),
                             QStringLiteral("Rua"), QStringLiteral("Lisboa·|·ES")}));

  ClientShop spanishShop;
  auto spanish = spanishShop.open(Lines("1", "N", "A", "Madrid (ES)"));
  spanish->accept();
  EXPECT_EQ(spanish->returned()->town, QStringLiteral("Madrid (ES)"));
}

TEST(ClientEntryOpen, CaptionsAndTheFirstActivation) {
  ClientShop spanish;
  auto telephone = spanish.open();
  // The opening that first stores Teléfono as the key's name shows "de cliente" in lower case.
  // Later openings build the caption from the stored name with "de Cliente".
  EXPECT_EQ(telephone->keyCaption(), QStringLiteral("Teléfono de cliente"));
  EXPECT_EQ(
      services::GetConfigValue(spanish.shop.store().principal(), services::settings::ClientKeyName),
      QStringLiteral("Teléfono"));
  // Stored now, the key's name leads the caption from the next opening on.
  EXPECT_EQ(spanish.open()->keyCaption(), QStringLiteral("Teléfono de Cliente"));
  services::SetConfigValue(spanish.shop.store().principal(), services::settings::ClientKeyName,
                           QStringLiteral("NIF"));
  EXPECT_EQ(spanish.open()->keyCaption(), QStringLiteral("NIF de Cliente"));
  // The Spanish form opened first got no default country.
  EXPECT_EQ(telephone->box(CountryBox), QString());

  ClientShop portuguese;
  portuguese.run.portugueseMode = true;
  auto fresh = portuguese.open();
  EXPECT_EQ(fresh->keyCaption(), QStringLiteral("NC de cliente"));
  EXPECT_EQ(fresh->box(CountryBox), QStringLiteral("PT"));
  // A fresh Portuguese form starts in the key box with capitals on, which the keyboard cases rely
  // on.
  EXPECT_EQ(fresh->activeBox(), KeyBox);
  EXPECT_TRUE(fresh->keyboard().capitals());
  auto known = portuguese.open(Lines("123456789", "", "", "Porto"));
  EXPECT_EQ(known->box(CountryBox), QString()); // a key already there: no default country
}

// search hands the key box's text to the client search, then loads the picked key the way a load
// does.
TEST(ClientEntrySearch, APickLoadsTheClientAndACancelClearsTheBoxes) {
  ClientShop shop;
  shop.run.portugueseMode = true;
  shop.search.client = QStringLiteral("123456789");
  auto picked = shop.open(Lines("12", "x", "y", "z (PT)"));
  picked->search();
  EXPECT_EQ(shop.search.asked, QStringList{QStringLiteral("12")});
  EXPECT_EQ(Boxes(*picked), (QStringList{"123456789", "Maria João Sousa", "Rua Augusta 150",
                                         "1100-053 Lisboa", "PT"}));

  // A cancelled search empties all five boxes, including the town and country split from "z (PT)".
  shop.search.client.reset();
  auto cancelled = shop.open(Lines("12", "x", "y", "z (PT)"));
  cancelled->search();
  EXPECT_EQ(Boxes(*cancelled), (QStringList{"", "", "", "", ""}));
}

TEST(ClientEntryBoxes, CountryComesOnlyFromThePicker) {
  ClientShop shop;
  shop.run.portugueseMode = true;
  auto form = shop.open();
  form->countryClicked(); // no country list: nothing changes
  EXPECT_EQ(form->box(CountryBox), QStringLiteral("PT"));
  // Once the search offers a country, a click replaces the PT default with it.
  shop.search.country = QStringLiteral("ES");
  form->countryClicked();
  EXPECT_EQ(form->box(CountryBox), QStringLiteral("ES"));
}

// Leaving the key box loads the client only in Portuguese mode. The Spanish form's name box stays
// empty.
TEST(ClientEntryBoxes, TheKeyBoxLoadsWhenLeftInPortugueseModeOnly) {
  ClientShop shop;
  auto spanish = shop.open(Lines("600123456", "", "", ""));
  spanish->keyBoxLeft();
  EXPECT_EQ(spanish->box(NameBox), QString());
  shop.run.portugueseMode = true;
  auto portuguese = shop.open(Lines("123456789", "", "", ""));
  portuguese->keyBoxLeft();
  EXPECT_EQ(portuguese->box(NameBox), QStringLiteral("Maria João Sousa"));
}

// Leaving the date box rewrites day, month and year split by points, spaces or slashes as
// dd/mm/yy: "1.2.24" becomes 01/02/24 and 2025 becomes 25. 29/02/2023 and 31/04/25 are not real
// dates, so the box is emptied; so are a word, an empty box and a date with no year. 29/02/2024 is
// kept, so leap years are taken into account.
TEST(ClientEntryBoxes, TheDateBoxIsNormalisedOrEmptied) {
  const std::pair<const char*, const char*> cases[] = {
      {"1.2.24", "01/02/24"},
      {"31 12 2025", "31/12/25"},
      {"29/02/2024", "29/02/24"},
      {"29/02/2023", ""},
      {"31/04/25", ""},
      {"hoy", ""},
      {"", ""},
      {"1/2", ""},
      {"01/02/99", "01/02/99"},
  };
  ClientShop shop;
  for (const auto& [typed, shown] : cases) {
    auto form = shop.open();
    form->setBox(DateBox, QString::fromUtf8(typed));
    form->dateBoxLeft();
    EXPECT_EQ(form->box(DateBox), QString::fromUtf8(shown)) << typed;
  }
}

// The message is the key, a dashed rule and the stored observations. An unknown key gets the rule
// with nothing after it. An empty key box shows no message, so the count stays at two.
TEST(ClientEntryBoxes, ObservationsShowTheKeyAndTheStoredText) {
  ClientShop shop;
  auto form = shop.open(Lines("600123456", "", "", ""));
  form->showObservations();
  ASSERT_EQ(shop.dialogs.shown.size(), 1u);
  EXPECT_EQ(shop.dialogs.shown[0].title, QStringLiteral("Observaciones"));
  EXPECT_EQ(shop.dialogs.shown[0].prompt,
            QStringLiteral("600123456\n-------------------\nPrefiere factura en A5"));
  auto unknown = shop.open(Lines("000", "", "", ""));
  unknown->showObservations();
  EXPECT_EQ(shop.dialogs.shown.back().prompt, QStringLiteral("000\n-------------------\n"));
  auto empty = shop.open();
  empty->showObservations();
  EXPECT_EQ(shop.dialogs.shown.size(), 2u);
}
