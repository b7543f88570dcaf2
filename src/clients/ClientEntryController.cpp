/*
 * Holds the client entry form's state and rules apart from its widgets: seven box texts, the
 * active box, the on-screen keyboard, visibility flags and the answer. open seeds the boxes from
 * the invoice and sets the key caption, and activate acts once when the form first shows. The
 * actions (load, search, accept, leaving a box) then change the boxes and flags, which the dialog
 * reads back. Loading reads Clientes through the data connection, or the sales history through the
 * principal connection, depending on a setting read from the master connection.
 */
#include "clients/ClientEntryController.h"

#include "clients/ClientLookup.h"
#include "clients/ClientSearch.h"
#include "clients/NifCheck.h"
#include "services/FileLookup.h"
#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"
#include "services/store/Store.h"
#include "services/text/GeneralTranslation.h"
#include "services/text/TextFields.h"

#include <QDate>

namespace clients {

namespace {

// Names of files whose presence in the application folder switches optional features on. Only
// whether each file exists is checked.
const QString StatisticsMarker = QStringLiteral("c29561d.ocx");
const QString ObservationsMarker = QStringLiteral("c28481.ocx");
const QString EnterMarker = QStringLiteral("cENTER.ocx");

// Punctuation a Portuguese operator must not type into the NIF, name, address and country boxes
// (the town may carry a hyphen).
const QString RefusedPunctuation = QStringLiteral("ªº-_.,:;");
// The same set as RefusedPunctuation without the hyphen.
const QString RefusedInTown = QStringLiteral("ªº_.,:;");

// A card read by a card reader is 16 characters; the store may keep the client under a shorter
// key, which the key box then shows.
constexpr int CardKeyLength = 16;

// The date of a free date text with "/" between day, month and year; two-digit years fall in
// 1930–2029, as the shop's regional settings read them.
std::optional<QDate> ReadDate(const QString& text) {
  // Exactly three parts are required, so "12/2020" or "1/2/2020/5" give no date.
  const QStringList parts = text.split(QLatin1Char('/'));
  if (parts.size() != 3) {
    return std::nullopt;
  }
  bool dayOk = false;
  bool monthOk = false;
  bool yearOk = false;
  const int day = parts[0].toInt(&dayOk);
  const int month = parts[1].toInt(&monthOk);
  int year = parts[2].toInt(&yearOk);
  // A year text longer than four digits is refused, and toInt also refuses empty or non-numeric
  // parts.
  if (!dayOk || !monthOk || !yearOk || parts[2].size() > 4) {
    return std::nullopt;
  }
  // A year of two digits or fewer is moved into a century: 29 becomes 2029, 30 becomes 1930 and 5
  // becomes 2005.
  if (parts[2].size() <= 2) {
    year += year < 30 ? 2000 : 1900;
  }
  // QDate rejects impossible dates such as 31/02/21, and such a date then clears the box.
  const QDate date(year, month, day);
  if (!date.isValid()) {
    return std::nullopt;
  }
  return date;
}

} // namespace

// m_details is declared after m_context, so it is built after the context has been moved in and
// can take its data connection from it.
ClientEntryController::ClientEntryController(ClientEntryContext context)
    : m_context(std::move(context)), m_details(m_context.store.data()) {}

QString ClientEntryController::translate(const QString& text) const {
  return services::TraducirGeneral(text, portugueseMode());
}

bool ClientEntryController::markerExists(const QString& fileName) const {
  return services::MarkerFileExists(m_context.applicationFolder, fileName);
}

QString ClientEntryController::acceptCaption() const {
  return QStringLiteral("&Aceptar");
}

QString ClientEntryController::loadCaption() const {
  return QStringLiteral("&Cargar");
}

QString ClientEntryController::searchCaption() const {
  return portugueseMode() ? QStringLiteral("Procurar") : QStringLiteral("Buscar");
}

QString ClientEntryController::forwardCaption() const {
  return portugueseMode() ? QStringLiteral("Mais info ▶") : QStringLiteral("Más info ▶");
}

QString ClientEntryController::backCaption() const {
  return QStringLiteral("◀ Menos info");
}

QString ClientEntryController::loyaltyCaption() const {
  return portugueseMode() ? QStringLiteral("Fidelização") : QStringLiteral("Fidelización");
}

QString ClientEntryController::giftsCaption() const {
  return portugueseMode() ? QStringLiteral("Ofertas") : QStringLiteral("Regalos");
}

QString ClientEntryController::observationsCaption() const {
  return translate(QStringLiteral("Observaciones"));
}

// Only the first four boxes are copied from the invoice. The date, free and country boxes keep
// what they already held, which is empty on a fresh controller.
void ClientEntryController::open(const std::array<QString, 4>& invoiceLines) {
  for (int line = 0; line < 4; ++line) {
    m_boxes.at(static_cast<size_t>(line)) = invoiceLines.at(static_cast<size_t>(line));
  }
  const QString& town = invoiceLines[3];
  // In Portuguese mode "Lisboa (PT)" gives the town "Lisboa" and the country "PT", with chop
  // dropping the last character. Outside Portuguese mode the whole line stays in the town box.
  const qsizetype parenthesis = town.indexOf(QLatin1Char('('));
  if (portugueseMode() && parenthesis >= 0) {
    m_boxes[TownBox] = town.left(parenthesis).trimmed();
    QString country = town.mid(parenthesis + 1).trimmed();
    country.chop(1); // the closing parenthesis
    m_boxes[CountryBox] = country.trimmed();
  }

  // The Portuguese caption is fixed. The Spanish one may be replaced below by the shop's
  // configured key name.
  m_keyCaption =
      portugueseMode() ? QStringLiteral("NC de cliente") : QStringLiteral("Teléfono de cliente");
  // Clearing the answer makes accepted() false until the operator accepts during this opening.
  m_returned.reset();
  if (!portugueseMode()) {
    readKeyCaption();
  }
  m_listingCaption = translate(QStringLiteral("Localizar"));
  m_keyboard.setCapitals(true);
  m_firstActivation = true;
  m_activeBox = KeyBox;
}

void ClientEntryController::readKeyCaption() {
  const services::StoreConnection& principal = m_context.store.principal();
  const auto keyName = services::ReadConfigValue(principal, services::settings::ClientKeyName);
  // A configured name such as "Tarjeta" gives "Tarjeta de Cliente". A missing or empty value keeps
  // the telephone caption and writes "Teléfono" into the configuration.
  if (keyName && !keyName->isEmpty()) {
    m_keyCaption = *keyName + QStringLiteral(" de Cliente");
    return;
  }
  m_keyCaption = QStringLiteral("Teléfono de cliente");
  // The point-of-sale program's settings screen shows the key's name: store the default there.
  services::SetConfigValue(principal, services::settings::ClientKeyName,
                           QStringLiteral("Teléfono"));
}

void ClientEntryController::activate() {
  if (!m_firstActivation) {
    return;
  }
  // This runs on the first showing only. A Portuguese form opened with an empty key proposes PT,
  // replacing any country taken from the invoice line.
  if (portugueseMode() && m_boxes[KeyBox].isEmpty()) {
    m_boxes[CountryBox] = QStringLiteral("PT");
  }
  m_firstActivation = false;
}

void ClientEntryController::setBox(int index, const QString& text) {
  // Indexes outside 0 to 6 are ignored.
  if (index >= 0 && index < ClientBoxCount) {
    m_boxes.at(static_cast<size_t>(index)) = text;
  }
}

void ClientEntryController::setActiveBox(int index) {
  // An out-of-range index means no active box, and pressKey then acts only on Shift.
  m_activeBox = index >= 0 && index < ClientBoxCount ? index : -1;
}

touch::BoxRestriction ClientEntryController::restrictionOf(int box) const {
  // Spanish mode leaves every box free. In Portuguese mode the keyboard cannot type into the
  // country box, and the key box is restricted as a tax number.
  if (!portugueseMode()) {
    return touch::BoxRestriction::None;
  }
  if (box == CountryBox) {
    return touch::BoxRestriction::Locked;
  }
  return box == KeyBox ? touch::BoxRestriction::TaxNumber : touch::BoxRestriction::None;
}

void ClientEntryController::pressKey(const QString& keyName) {
  // With no active box the Shift key still changes the keyboard's state, and every other key is
  // dropped.
  if (m_activeBox < 0) {
    if (keyName == touch::ShiftKeyName) {
      m_keyboard.shift();
    }
    return;
  }
  QString& text = m_boxes.at(static_cast<size_t>(m_activeBox));
  // The keyboard returns the box's whole new text, worked out from the old text, the key and the
  // box's restriction.
  text = m_keyboard.press(keyName, text, restrictionOf(m_activeBox));
}

bool ClientEntryController::acceptsTyped(int box, QChar character) const {
  if (!portugueseMode()) {
    return true;
  }
  switch (box) {
  case KeyBox:
  case NameBox:
  case AddressBox:
  case CountryBox:
    // In Portuguese mode a typed "-" is refused in the name box but accepted in the town box.
    return !RefusedPunctuation.contains(character);
  case TownBox:
    return !RefusedInTown.contains(character);
  default:
    return true;
  }
}

bool ClientEntryController::enterMovesToName() const {
  return portugueseMode() && markerExists(EnterMarker);
}

void ClientEntryController::usrCargar(int mode) {
  // The key is copied because fillFromStore may overwrite the key box. An empty key loads nothing.
  const QString key = m_boxes[KeyBox];
  if (key.isEmpty()) {
    return;
  }
  m_statisticsVisible = false;
  // The listing label is hidden again unless its caption is still the "Localizar" one, since an
  // earlier load may have turned it into the observations caption.
  if (m_listingCaption != translate(QStringLiteral("Localizar"))) {
    m_listingVisible = false;
  }
  // Unless this setting reads exactly "S", the client is looked up in the sales history through
  // the principal connection, only for mode 0, and only the name, address and town boxes change.
  if (services::ReadSetting(m_context.store.master(), services::settings::ClientsMoved) !=
      QStringLiteral("S")) {
    if (mode == 0) {
      if (const auto lines = CargarDeHistorico(m_context.store.principal(), key)) {
        m_boxes[NameBox] = (*lines)[0];
        m_boxes[AddressBox] = (*lines)[1];
        m_boxes[TownBox] = (*lines)[2];
      }
    }
    return;
  }
  fillFromStore(key);
}

void ClientEntryController::fillFromStore(const QString& key) {
  const services::StoreConnection& data = m_context.store.data();
  const auto client = FindStoredClient(data, key, portugueseMode());
  if (!client) {
    return;
  }
  const auto& cardSwitches = m_context.run.cardKeySwitches;
  // A 16-character card key is replaced by the key the store keeps for that client, but only when
  // one of the two card switches is on.
  if (key.size() == CardKeyLength && (cardSwitches[0] || cardSwitches[1])) {
    m_boxes[KeyBox] = client->key;
  }
  // A deregistered client is announced and the key box is cleared. The name and address boxes keep
  // what they held before.
  if (m_context.run.deregistrationCheck && ClienteDeBaja(data, key)) {
    m_context.dialogs.message(services::MessageKind::Exclamation, QString(),
                              translate(QStringLiteral("Cliente dado de BAJA.")));
    m_boxes[KeyBox].clear();
    return;
  }
  m_boxes[NameBox] = client->name;
  m_boxes[AddressBox] = client->address;
  m_boxes[TownBox] = client->town;
  // Outside Portuguese mode the country box is emptied.
  m_boxes[CountryBox] = portugueseMode() ? client->country : QString();
  const bool statisticsShop = markerExists(StatisticsMarker);
  // The statistics control needs both the marker file and the run setting. Observations and the
  // listing label need both marker files.
  m_statisticsVisible = statisticsShop && m_context.run.clientStatistics;
  if (markerExists(ObservationsMarker)) {
    m_observationsVisible = statisticsShop;
    m_listingVisible = statisticsShop;
    m_listingCaption = translate(QStringLiteral("Observaciones"));
  }
}

void ClientEntryController::search() {
  // A picked key loads as the Load button does. Cancelling the picker empties the key, name,
  // address and town boxes, and in Portuguese mode the country box too.
  const auto picked = m_context.search.pickClient(m_boxes[KeyBox]);
  if (picked) {
    m_boxes[KeyBox] = *picked;
    usrCargar(0);
    return;
  }
  for (int box : {KeyBox, NameBox, AddressBox, TownBox}) {
    m_boxes.at(static_cast<size_t>(box)).clear();
  }
  if (portugueseMode()) {
    m_boxes[CountryBox].clear();
  }
}

void ClientEntryController::acceptChecked(AcceptControl control) {
  const QString& key = m_boxes[KeyBox];
  // The NIF check applies only in Portuguese mode with the country PT; any other country accepts
  // any key.
  if (portugueseMode() && m_boxes[CountryBox] == QStringLiteral("PT") && NifNoValido(key)) {
    const QString prompt =
        QStringLiteral("O NIF ") + key +
        QStringLiteral(" que introduziu não está de acordo com o formato estabelecido para o país "
                       "escolhido.");
    // From the picture button, a No answer stops the accept and asks the dialog to focus the key
    // box. From the label, the warning is only shown and the accept goes on.
    if (control == AcceptControl::Picture) {
      if (!m_context.dialogs.question(QStringLiteral("Cliente"),
                                      prompt + QStringLiteral(" Deseja continuar?"))) {
        m_wantsKeyBoxFocus = true;
        return;
      }
    } else {
      m_context.dialogs.message(services::MessageKind::Information, QStringLiteral("Cliente"),
                                prompt);
    }
  }
  accept();
}

void ClientEntryController::accept() {
  // The answer is built from the key, name, address, town and country boxes; the date and free
  // boxes are not passed.
  m_returned = ClienteDevuelto::fromBoxes(m_boxes[KeyBox], m_boxes[NameBox], m_boxes[AddressBox],
                                          m_boxes[TownBox], m_boxes[CountryBox], portugueseMode());
}

void ClientEntryController::keyBoxLeft() {
  // In Portuguese mode, leaving a non-empty key box loads the client, so typing a NIF and moving
  // on fills the other boxes.
  if (portugueseMode() && !m_boxes[KeyBox].isEmpty()) {
    usrCargar(0);
  }
}

void ClientEntryController::dateBoxLeft() {
  QString& text = m_boxes[DateBox];
  // Dots and spaces become slashes before parsing, so "4.3.21" and "4 3 21" both read as 04/03/21.
  // A date that cannot be read empties the box.
  const QString slashed = services::ReplaceList(QStringLiteral(".| "), QStringLiteral("/|/"), text);
  const auto date = ReadDate(slashed);
  text = date ? date->toString(QStringLiteral("dd/MM/yy")) : QString();
}

void ClientEntryController::countryClicked() {
  if (!portugueseMode()) {
    return;
  }
  // Cancelling the picker leaves the country as it was.
  if (const auto country = m_context.search.pickCountry()) {
    m_boxes[CountryBox] = *country;
  }
}

void ClientEntryController::showObservations() {
  const QString& key = m_boxes[KeyBox];
  // Without a key there is nothing to look up, and no message is shown.
  if (key.isEmpty()) {
    return;
  }
  const QString observations = ReadObservations(m_context.store.data(), key);
  m_context.dialogs.message(services::MessageKind::Information,
                            translate(QStringLiteral("Observaciones")),
                            key + QStringLiteral("\n-------------------\n") + observations);
}

} // namespace clients
