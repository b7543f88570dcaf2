#pragma once

#include "clients/ClientDetailsPages.h"
#include "clients/ClienteDevuelto.h"
#include "services/Dialogs.h"
#include "services/RunSettings.h"
#include "touch/KeyboardController.h"

#include <QString>

#include <array>
#include <optional>

namespace services {
class Dialogs;
class Store;
} // namespace services

namespace clients {

class ClientSearch;

// The boxes of the client entry form, by the index the keyboard's active box uses.
enum ClientBox {
  KeyBox = 0,     // txtTelefono: telephone, the shop's client key, or the NIF in Portuguese mode
  NameBox = 1,    // txtCliente1
  AddressBox = 2, // txtCliente2
  TownBox = 3,    // txtCliente3
  CountryBox = 4, // txtCliente4, Portuguese mode only; filled from the store, never typed
  DateBox = 5,    // txtCliente5
  FreeBox = 6,    // txtCliente6
};
inline constexpr int ClientBoxCount = 7;

// What the run gives the client entry form.
struct ClientEntryContext {
  const services::Store& store;
  services::Dialogs& dialogs;
  ClientSearch& search;
  services::RunSettings run;
  QString applicationFolder; // where the marker files of optional features live
};

// The client entry form's rules (frmCliente): the boxes, the keyboard's active box, loading a
// client by key from Clientes or the sales history, the pickers, the NIF check and the answer.
// The form only reads the store, apart from the default of the client key's name.
class ClientEntryController {
 public:
  // Which accept control was used: the picture asks whether to go on with a malformed NIF, the
  // label only tells and accepts.
  enum class AcceptControl { Picture, Label };

  explicit ClientEntryController(ClientEntryContext context);

  // Opening: the invoice's four client lines, then the form's load. In Portuguese mode a fourth
  // line "Town (CC)" fills the town and the country boxes.
  void open(const std::array<QString, 4>& invoiceLines);
  void activate();

  bool portugueseMode() const { return m_context.run.portugueseMode; }
  const QString& box(int index) const { return m_boxes.at(static_cast<size_t>(index)); }
  void setBox(int index, const QString& text);

  // Captions of the form.
  const QString& keyCaption() const { return m_keyCaption; }
  QString otherDataCaption() const { return QStringLiteral("Otros datos de cliente"); }
  QString acceptCaption() const;
  QString loadCaption() const;
  QString observationsCaption() const;
  // Captions of the picture buttons, which carry no text of their own in the shop's forms.
  QString searchCaption() const;
  QString forwardCaption() const;
  QString backCaption() const;
  QString loyaltyCaption() const;
  QString giftsCaption() const;

  // The keyboard and its active box (-1: none).
  const touch::KeyboardController& keyboard() const { return m_keyboard; }
  int activeBox() const { return m_activeBox; }
  void setActiveBox(int index);
  void pressKey(const QString& keyName);
  touch::BoxRestriction restrictionOf(int box) const;
  // Whether a character typed on the physical keyboard reaches the box.
  bool acceptsTyped(int box, QChar character) const;
  // Whether Enter in the key box moves on to the name box.
  bool enterMovesToName() const;

  // The form's actions. Load by key (usrCargar); mode 0 may fall back to the sales history.
  void usrCargar(int mode);
  void usrCargarDefault() { usrCargar(0); }
  void search();
  void acceptChecked(AcceptControl control);
  void accept();
  void keyBoxLeft();
  void dateBoxLeft();
  void countryClicked();
  void showObservations();

  bool accepted() const { return m_returned.has_value(); }
  // Set once the operator accepted.
  const std::optional<ClienteDevuelto>& returned() const { return m_returned; }
  // Where the focus goes after an action: the key box after a refused NIF.
  bool wantsKeyBoxFocus() const { return m_wantsKeyBoxFocus; }
  void clearFocusRequest() { m_wantsKeyBoxFocus = false; }

  // Controls a load shows or hides.
  bool statisticsVisible() const { return m_statisticsVisible; }
  bool observationsVisible() const { return m_observationsVisible; }
  bool listingVisible() const { return m_listingVisible; }
  const QString& listingCaption() const { return m_listingCaption; }

  ClientDetailsPages& details() { return m_details; }
  const ClientDetailsPages& details() const { return m_details; }

 private:
  ClientEntryContext m_context;
  ClientDetailsPages m_details;
  touch::KeyboardController m_keyboard;
  std::array<QString, ClientBoxCount> m_boxes;
  int m_activeBox = KeyBox;
  bool m_firstActivation = true;
  QString m_keyCaption;
  std::optional<ClienteDevuelto> m_returned;
  bool m_wantsKeyBoxFocus = false;
  bool m_statisticsVisible = false;
  bool m_observationsVisible = false;
  bool m_listingVisible = false;
  QString m_listingCaption;

  QString translate(const QString& text) const;
  bool markerExists(const QString& fileName) const;
  void readKeyCaption();
  void fillFromStore(const QString& key);
};

} // namespace clients
