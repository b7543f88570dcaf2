/*
 * Builds the touch form for client entry over a ClientEntryController and keeps the two in step.
 * The widgets only pass input on: edits copy their text into the controller, and buttons and the
 * on-screen keyboard call controller actions. After each of these, refresh copies the box texts,
 * captions, visibility and the details page back into the widgets. An event filter on every box
 * tracks the active box, reacts to leaving the key and date boxes, opens the country picker and
 * handles the form's keys. The dialog closes through accept once the controller holds an answer.
 */
#include "clients/ClientEntryDialog.h"

#include "clients/ClientEntryController.h"
#include "touch/KeyboardWidget.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace clients {

namespace {

constexpr int BoxHeight = 48;
constexpr int ButtonHeight = 64;
constexpr int KeySize = 56;
// The key box takes the focus this long after the form shows, through a single-shot timer.
constexpr int FocusDelayMs = 150;

QFont ArialFont(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QLabel* MakeLabel(const QString& text, const QString& name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(ArialFont(18, true));
  return label;
}

} // namespace

ClientEntryDialog::ClientEntryDialog(ClientEntryController& controller, QWidget* parent)
    : QDialog(parent), m_controller(controller) {
  setObjectName(QStringLiteral("frmCliente"));
  setWindowTitle(QStringLiteral("Cliente"));
  setModal(true);

  m_keyboard = new touch::KeyboardWidget(this);
  m_keyboard->setKeySize(KeySize);
  // A key changes the controller's text and refresh copies it into the widget. The active box then
  // gets the focus back with the cursor at its end, except after the delete key.
  connect(m_keyboard, &touch::KeyboardWidget::keyClicked, this, [this](const QString& name) {
    m_controller.pressKey(name);
    refresh();
    const int active = m_controller.activeBox();
    if (active >= 0 && name != touch::DeleteKeyName) {
      m_boxes.at(static_cast<size_t>(active))->setFocus();
      m_boxes.at(static_cast<size_t>(active))->end(false);
    }
  });

  auto* top = new QHBoxLayout;
  top->addWidget(buildBoxes(), 1);
  top->addWidget(buildActions());
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_keyboard, 0, Qt::AlignHCenter);
  // The gifts panel is a child of the dialog but outside the layout, so refresh can place it over
  // the information label by geometry.
  buildGiftsPanel();

  m_focusTimer = new QTimer(this);
  m_focusTimer->setObjectName(QStringLiteral("TimerTarjeta"));
  m_focusTimer->setSingleShot(true);
  m_focusTimer->setInterval(FocusDelayMs);
  connect(m_focusTimer, &QTimer::timeout, this, [this] { m_boxes[KeyBox]->setFocus(); });
  refresh();
}

QLineEdit* ClientEntryDialog::makeBox(int index, const QString& name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setFont(ArialFont(22));
  box->setMinimumHeight(BoxHeight);
  // Every box goes through eventFilter, which finds the box's index by its pointer in m_boxes.
  box->installEventFilter(this);
  // textEdited fires only for the operator's edits, not for setText, so refresh writing the
  // controller's text into a box does not loop back.
  connect(box, &QLineEdit::textEdited, this,
          [this, index](const QString& text) { m_controller.setBox(index, text); });
  m_boxes.at(static_cast<size_t>(index)) = box;
  return box;
}

QPushButton* ClientEntryDialog::makeButton(const QString& caption, const QString& name,
                                           QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setFocusPolicy(Qt::NoFocus); // the active box keeps the focus
  button->setMinimumHeight(ButtonHeight);
  button->setMinimumWidth(ButtonHeight * 2);
  button->setFont(ArialFont(20, true));
  return button;
}

QWidget* ClientEntryDialog::buildBoxes() {
  const bool portuguese = m_controller.portugueseMode();
  auto* area = new QWidget(this);
  // Wide enough for the 30 characters a client line keeps, in the boxes' large type.
  area->setMinimumWidth(560);
  auto* grid = new QGridLayout(area);
  m_keyCaption = MakeLabel(QString(), QStringLiteral("lblUsuario"), area);
  grid->addWidget(m_keyCaption, 0, 0, 1, 3);
  grid->addWidget(makeBox(KeyBox, QStringLiteral("txtTelefono"), area), 1, 0, 1, 3);
  grid->addWidget(MakeLabel(m_controller.otherDataCaption(), QStringLiteral("Label1"), area), 2, 0,
                  1, 3);

  const QStringList labels = {QStringLiteral("Nome:"), QStringLiteral("Morada:"),
                              QStringLiteral("Localidade:")};
  for (int line = 0; line < 3; ++line) {
    QLabel* label = MakeLabel(labels[line], QStringLiteral("Label%1").arg(line + 2), area);
    label->setVisible(portuguese); // the Spanish form shows the bare boxes
    m_boxLabels.at(static_cast<size_t>(line)) = label;
    grid->addWidget(label, 3 + line, 0);
    // Without the labels the boxes take the whole width; the town leaves a third to the country.
    const int box = NameBox + line;
    const int column = portuguese ? 1 : 0;
    // In Portuguese mode the boxes start at column 1 and span two columns, while the town spans
    // one and leaves column 2 to the country. In Spanish mode they start at column 0 and span
    // three.
    const int span = box == TownBox && portuguese ? 1 : 3 - column;
    grid->addWidget(makeBox(box, QStringLiteral("txtCliente%1").arg(box), area), 3 + line, column,
                    1, span);
  }
  QLineEdit* country = makeBox(CountryBox, QStringLiteral("txtCliente4"), area);
  // The box is read-only, so only the picker opened by a mouse press on it sets the country.
  country->setReadOnly(true);
  country->setVisible(portuguese);
  country->setMaximumWidth(140);
  grid->addWidget(country, 5, 2);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(2, 1);

  m_info = new QLabel(area);
  m_info->setObjectName(QStringLiteral("lblInfoAdicional"));
  m_info->setFont(ArialFont(18));
  m_info->setWordWrap(true);
  m_info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_info->setFrameShape(QFrame::StyledPanel);
  // The information label takes the same rows as the name, address and town boxes, and refresh
  // shows either the label or those boxes.
  grid->addWidget(m_info, 3, 0, 3, 3);

  QLineEdit* date = makeBox(DateBox, QStringLiteral("txtCliente5"), area);
  date->setPlaceholderText(QStringLiteral("dd/MM/yy"));
  grid->addWidget(date, 6, 0, 1, 1);
  grid->addWidget(makeBox(FreeBox, QStringLiteral("txtCliente6"), area), 6, 1, 1, 2);

  auto* paging = new QHBoxLayout;
  m_back = makeButton(m_controller.backCaption(), QStringLiteral("lblMenosInfo"), area);
  QPushButton* forward =
      makeButton(m_controller.forwardCaption(), QStringLiteral("lblMasInfo"), area);
  QPushButton* loyalty =
      makeButton(m_controller.loyaltyCaption(), QStringLiteral("lblMasInfo2"), area);
  m_gifts = makeButton(m_controller.giftsCaption(), QStringLiteral("ImageVerRegalos"), area);
  for (QPushButton* button : {m_back, forward, loyalty, m_gifts}) {
    paging->addWidget(button);
  }
  grid->addLayout(paging, 7, 0, 1, 3);
  // The paging buttons pass the key box's current text, so a page shows the client of whatever key
  // is typed at that moment.
  connect(forward, &QPushButton::clicked, this, [this] {
    m_controller.details().forward(m_controller.box(KeyBox));
    refresh();
  });
  connect(m_back, &QPushButton::clicked, this, [this] {
    m_controller.details().back(m_controller.box(KeyBox));
    refresh();
  });
  connect(loyalty, &QPushButton::clicked, this, [this] {
    m_controller.details().loyalty(m_controller.box(KeyBox));
    refresh();
  });
  connect(m_gifts, &QPushButton::clicked, this, [this] {
    m_controller.details().showGifts();
    refresh();
  });
  return area;
}

QWidget* ClientEntryDialog::buildActions() {
  auto* column = new QWidget(this);
  auto* box = new QVBoxLayout(column);
  QPushButton* load = makeButton(m_controller.loadCaption(), QStringLiteral("ImageCargar"), column);
  QPushButton* search =
      makeButton(m_controller.searchCaption(), QStringLiteral("ImageBuscar"), column);
  m_observations =
      makeButton(m_controller.observationsCaption(), QStringLiteral("ImageObservaciones"), column);
  m_listing = MakeLabel(QString(), QStringLiteral("LabelListado"), column);
  QPushButton* accept =
      makeButton(m_controller.acceptCaption(), QStringLiteral("ImageAceptar"), column);
  accept->setMinimumHeight(ButtonHeight * 3 / 2);
  box->addWidget(load);
  box->addWidget(search);
  box->addWidget(m_observations);
  box->addWidget(m_listing);
  box->addStretch();
  box->addWidget(accept);

  connect(load, &QPushButton::clicked, this,
          [this] { run(&ClientEntryController::usrCargarDefault); });
  connect(search, &QPushButton::clicked, this, [this] { run(&ClientEntryController::search); });
  connect(m_observations, &QPushButton::clicked, this,
          [this] { run(&ClientEntryController::showObservations); });
  // Accepting from the picture button may ask about a malformed NIF. The dialog closes only if the
  // controller holds an answer afterwards.
  connect(accept, &QPushButton::clicked, this, [this] {
    m_controller.acceptChecked(ClientEntryController::AcceptControl::Picture);
    refresh();
    finishIfAccepted();
  });
  return column;
}

QWidget* ClientEntryDialog::buildGiftsPanel() {
  m_giftsPanel = new QFrame(this);
  m_giftsPanel->setObjectName(QStringLiteral("picRegalos"));
  m_giftsPanel->setFrameShape(QFrame::Box);
  m_giftsPanel->setAutoFillBackground(true);
  auto* box = new QVBoxLayout(m_giftsPanel);
  auto* grid = new QTableWidget(0, 2, m_giftsPanel);
  grid->setObjectName(QStringLiteral("dbg"));
  grid->horizontalHeader()->setStretchLastSection(true);
  box->addWidget(grid);
  QPushButton* close =
      makeButton(QStringLiteral("Cancelar"), QStringLiteral("LabelCancelar"), m_giftsPanel);
  box->addWidget(close, 0, Qt::AlignRight);
  connect(close, &QPushButton::clicked, this, [this] {
    m_controller.details().hideGifts();
    refresh();
  });
  // The panel stays hidden until refresh finds giftsVisible set.
  m_giftsPanel->hide();
  return m_giftsPanel;
}

void ClientEntryDialog::run(void (ClientEntryController::*action)()) {
  (m_controller.*action)();
  // Every action is followed by refresh, so the widgets show whatever the action changed.
  refresh();
}

void ClientEntryDialog::refresh() {
  for (int index = 0; index < ClientBoxCount; ++index) {
    QLineEdit* box = m_boxes.at(static_cast<size_t>(index));
    // Only changed texts are written, so an unchanged box keeps its cursor and selection.
    if (box->text() != m_controller.box(index)) {
      box->setText(m_controller.box(index));
    }
  }
  m_keyCaption->setText(m_controller.keyCaption());
  m_keyboard->relabel(m_controller.keyboard());
  m_observations->setVisible(m_controller.observationsVisible());
  m_listing->setText(m_controller.listingCaption());
  m_listing->setVisible(m_controller.listingVisible());

  const ClientDetailsPages& details = m_controller.details();
  const bool page = details.showsPage();
  const bool portuguese = m_controller.portugueseMode();
  for (int line = 0; line < 3; ++line) {
    m_boxes.at(static_cast<size_t>(NameBox + line))->setVisible(!page);
    // The name, address and town boxes and their labels give way to the information page. The
    // labels show only in Portuguese mode.
    m_boxLabels.at(static_cast<size_t>(line))->setVisible(!page && portuguese);
  }
  m_boxes[CountryBox]->setVisible(!page && portuguese);
  m_info->setVisible(page);
  m_info->setText(details.text());
  // Back shows whenever the count is not 0, including counts past the last page.
  m_back->setVisible(details.page() != 0);
  // The gifts button shows only while a page is shown and the count is at the loyalty page or
  // beyond.
  m_gifts->setVisible(page && details.page() >= ClientDetailsPages::LastPage);
  if (details.giftsVisible()) {
    // The label's geometry is relative to the boxes area, so adding that area's position gives
    // dialog coordinates, where the panel lives.
    m_giftsPanel->setGeometry(m_info->geometry().translated(m_info->parentWidget()->pos()));
    m_giftsPanel->raise();
  }
  m_giftsPanel->setVisible(details.giftsVisible());

  if (m_controller.wantsKeyBoxFocus()) {
    // The request is cleared first, so it moves the focus only once.
    m_controller.clearFocusRequest();
    m_boxes[KeyBox]->setFocus();
  }
}

void ClientEntryDialog::finishIfAccepted() {
  if (m_controller.accepted()) {
    // This ends exec. RunClientEntry takes the answer from the controller, not from the dialog's
    // result code.
    accept();
  }
}

void ClientEntryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // activate acts only the first time, and refresh then shows its change.
  m_controller.activate();
  refresh();
  m_focusTimer->start();
}

bool ClientEntryDialog::eventFilter(QObject* watched, QEvent* event) {
  // Events of objects other than the boxes go to the base filter untouched.
  const auto found = std::find(m_boxes.cbegin(), m_boxes.cend(), watched);
  if (found == m_boxes.cend()) {
    return QDialog::eventFilter(watched, event);
  }
  const int index = static_cast<int>(found - m_boxes.cbegin());
  switch (event->type()) {
  case QEvent::FocusIn:
    m_controller.setActiveBox(index);
    break;
  case QEvent::FocusOut: {
    // Leaving a box means moving to another one; a message box or another window taking the
    // focus does not count, or a question would load the client under the operator's answer.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
      break;
    }
    // The key box load is skipped once an answer exists or while the dialog is hidden, as when it
    // closes after accepting.
    if (index == KeyBox && isVisible() && !m_controller.accepted()) {
      run(&ClientEntryController::keyBoxLeft);
    } else if (index == DateBox) {
      // The date is normalised each time the date box loses the focus.
      run(&ClientEntryController::dateBoxLeft);
    }
    break;
  }
  case QEvent::MouseButtonPress:
    // A press on the read-only country box opens the country picker.
    if (index == CountryBox) {
      run(&ClientEntryController::countryClicked);
    }
    break;
  case QEvent::ShortcutOverride: {
    // Claim the form's own keys before any button mnemonic takes them.
    auto* key = static_cast<QKeyEvent*>(event);
    const bool alt = key->modifiers() & Qt::AltModifier;
    if (key->key() == Qt::Key_Escape ||
        (alt && (key->key() == Qt::Key_A || key->key() == Qt::Key_C))) {
      // Accepting the override makes Qt deliver these keys to the box as a KeyPress, where
      // handleKey deals with them.
      event->accept();
      return true;
    }
    break;
  }
  case QEvent::KeyPress:
    return handleKey(index, *static_cast<QKeyEvent*>(event));
  default:
    break;
  }
  return QDialog::eventFilter(watched, event);
}

void ClientEntryDialog::keyPressEvent(QKeyEvent* event) {
  // Key presses outside the boxes reach handleKey with -1, which then handles only Escape, Alt+A
  // and Alt+C.
  if (!handleKey(-1, *event)) {
    QDialog::keyPressEvent(event);
  }
}

bool ClientEntryDialog::handleKey(int box, const QKeyEvent& event) {
  const int key = event.key();
  const bool alt = event.modifiers() & Qt::AltModifier;
  if (key == Qt::Key_Escape || (alt && key == Qt::Key_A)) {
    // The form has no cancel: leaving it hands the boxes back as they stand.
    m_controller.accept();
    finishIfAccepted();
    return true;
  }
  if (alt && key == Qt::Key_C) {
    // Alt+C loads the client as the Load button does.
    run(&ClientEntryController::usrCargarDefault);
    return true;
  }
  if (box < 0) {
    return false;
  }
  if ((key == Qt::Key_Return || key == Qt::Key_Enter)) {
    if (box == KeyBox && m_controller.enterMovesToName()) {
      m_boxes[NameBox]->setFocus();
    }
    return true; // Enter never reaches the dialog's default button
  }
  const QString typed = event.text();
  // Only single-character text is checked. Keys with no text, or with longer text, pass on to the
  // box.
  if (typed.size() == 1 && !m_controller.acceptsTyped(box, typed.at(0))) {
    return true;
  }
  return false;
}

} // namespace clients
