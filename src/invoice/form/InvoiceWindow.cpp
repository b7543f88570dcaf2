#include "invoice/form/InvoiceWindow.h"

#include "invoice/page/PageElements.h"
#include "invoice/render/PagePainter.h"
#include "invoice/render/QtFont.h"
#include "services/ActivateWindow.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace invoice {

namespace {

constexpr int ClientRows = elements::ClientLines.count;
// A finger needs about this much, whatever the page's scale.
constexpr int TouchSize = 40;
// Button captions stay readable at arm's length on a small counter screen.
constexpr int MinimumButtonTextPixels = 14;
// The shop asked for the window to come to the front, but only once the point-of-sale program
// has let go of it.
constexpr int BringToFrontDelayMs = 1500;
const QColor CurrentRowColour(0, 120, 215, 50);

QString ClientBoxName(int row) {
  return elements::ClientLines(row);
}

double FitScale(const PageModel& page) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  return std::min(static_cast<double>(available.width()) / page.panelWidth,
                  static_cast<double>(available.height()) / page.panelHeight);
}

} // namespace

InvoiceWindow::InvoiceWindow(InvoiceController& controller, services::Dialogs& dialogs,
                             QString applicationFolder, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), m_controller(controller), m_dialogs(dialogs),
      m_applicationFolder(std::move(applicationFolder)) {
  setObjectName(QStringLiteral("frmFacturaVentaMostrador"));
  const PageModel& page = m_controller.page();
  m_scale = FitScale(page);
  setFixedSize(static_cast<int>(std::lround(page.panelWidth * m_scale)),
               static_cast<int>(std::lround(page.panelHeight * m_scale)));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().topLeft());
  }
  setWindowTitle(m_controller.windowTitle());
  createClientBoxes();
  createButtons();
  refresh();
}

QRect InvoiceWindow::toWindow(int left, int top, int width, int height) const {
  const auto pixels = [this](int twips) { return static_cast<int>(std::lround(twips * m_scale)); };
  return {pixels(left), pixels(top), std::max(1, pixels(width)), std::max(1, pixels(height))};
}

void InvoiceWindow::createClientBoxes() {
  for (int row = 0; row < ClientRows; ++row) {
    auto* box = new QLineEdit(this);
    box->setObjectName(ClientBoxName(row));
    box->setFrame(false);
    connect(box, &QLineEdit::textEdited, this,
            [this, row](const QString& text) { m_controller.setClientLine(row, text); });
    box->installEventFilter(this);
    m_clientBoxes.push_back(box);
  }
}

void InvoiceWindow::createButtons() {
  // Navigation first, so the print and close buttons stay on top where a layout stacks them over
  // the navigation column (the TicketBAI layout does).
  for (int index = 0; index < elements::Navigators.count; ++index) {
    connect(addButton(elements::Navigators(index)), &QPushButton::clicked, this, [this, index] {
      m_controller.navigate(index);
      refresh();
    });
  }
  connect(addButton(elements::BoundaryDown), &QPushButton::clicked, this, [this] {
    m_controller.moveBoundaryDown();
    refresh();
  });
  connect(addButton(elements::BoundaryUp), &QPushButton::clicked, this, [this] {
    m_controller.moveBoundaryUp();
    refresh();
  });
  for (int row = 0; row < ClientRows; ++row) {
    connect(addButton(elements::ClientLookups(row)), &QPushButton::clicked, this,
            [this] { pressClientButton(); });
  }
  connect(addButton(elements::Print), &QPushButton::clicked, this,
          [this] { handle(m_controller.print()); });
  connect(addButton(elements::PrintTicket), &QPushButton::clicked, this,
          [this] { handle(m_controller.printTicket()); });
  connect(addButton(elements::Close), &QPushButton::clicked, this,
          [this] { handle(m_controller.close()); });
}

void InvoiceWindow::pressClientButton() {
  const ClientButtonOutcome outcome = m_controller.pressClientButton();
  refresh();
  if (outcome != ClientButtonOutcome::Refused) {
    m_clientBoxes.front()->setFocus();
  }
}

QPushButton* InvoiceWindow::addButton(const QString& element) {
  auto* button = new QPushButton(this);
  button->setObjectName(element);
  // Enter belongs to the client boxes; only a touch or a click presses a button.
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::NoFocus);
  m_buttons.push_back({element, button});
  return button;
}

void InvoiceWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!m_activated) {
    m_activated = true;
    // After the window is on screen, as the form's activation is: a question it asks then has
    // the invoice behind it.
    QTimer::singleShot(0, this, [this] { activate(); });
  }
}

void InvoiceWindow::activate() {
  const Activation activation = m_controller.activate();
  setWindowTitle(m_controller.windowTitle());
  if (activation.action == FormAction::Close) {
    handle(FormAction::Close);
    return;
  }
  refresh();
  if (activation.bringToFront) {
    QTimer::singleShot(BringToFrontDelayMs, this, [this] {
      services::ActivateWindow(windowTitle(), m_applicationFolder, m_dialogs);
    });
  }
}

void InvoiceWindow::handle(FormAction action) {
  switch (action) {
  case FormAction::Close:
    accept();
    return;
  case FormAction::Reload:
    activate();
    return;
  case FormAction::Stay:
    break;
  }
  refresh();
}

void InvoiceWindow::refresh() {
  for (int row = 0; row < ClientRows; ++row) {
    refreshClientBox(row);
  }
  for (const PageButton& button : m_buttons) {
    refreshButton(button);
  }
  update();
}

void InvoiceWindow::refreshClientBox(int row) {
  QLineEdit* box = m_clientBoxes[static_cast<std::size_t>(row)];
  const PageElement& element = m_controller.page().at(ClientBoxName(row));
  // Inside the painted border, so the box keeps the page's frame.
  box->setGeometry(
      toWindow(element.left, element.top, element.width, element.height).adjusted(1, 1, -1, -1));
  box->setFont(ToQFont(element.font, m_scale));
  box->setAlignment(element.alignment == TextAlignment::Right    ? Qt::AlignRight
                    : element.alignment == TextAlignment::Center ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft);
  if (box->text() != element.text) {
    box->setText(element.text);
  }
  box->setReadOnly(!m_controller.isClientEditable(row));
  box->setVisible(element.visible);
}

void InvoiceWindow::refreshButton(const PageButton& button) {
  const PageElement* element = m_controller.page().find(button.element);
  if (element == nullptr) {
    button.widget->hide();
    return;
  }
  button.widget->setGeometry(touchArea(*element));
  QFont font = ToQFont(element->font, m_scale);
  font.setPixelSize(std::max(font.pixelSize(), MinimumButtonTextPixels));
  button.widget->setFont(font);
  button.widget->setText(element->text);
  button.widget->setVisible(element->visible);
}

QRect InvoiceWindow::touchArea(const PageElement& element) const {
  const QRect area = toWindow(element.left, element.top, element.width, element.height);
  const PageModel& page = m_controller.page();
  std::vector<QRect> others;
  if (page.grid().visible) {
    const LinesGrid& grid = page.grid();
    others.push_back(toWindow(grid.left, grid.top, grid.width, grid.height));
  }
  for (const PageElement& other : page.elements()) {
    if (&other != &element && other.visible && !other.isLine() &&
        (other.kind != ElementKind::Label || !other.text.trimmed().isEmpty())) {
      others.push_back(toWindow(other.left, other.top, other.width, other.height));
    }
  }
  const auto clear = [this, &others, &area](const QRect& grown) {
    return rect().contains(grown) && std::ranges::none_of(others, [&](const QRect& other) {
             return grown.intersects(other) && !area.intersects(other);
           });
  };
  // Grown from the top left corner, one side then the other, each as far as a finger needs or
  // the room allows; of the two orders the one that leaves the larger target.
  const auto grow = [&clear](QRect grown, bool widthFirst) {
    for (int side = 0; side < 2; ++side) {
      const bool width = (side == 0) == widthFirst;
      const int from = width ? grown.width() : grown.height();
      for (int size = std::max(from, TouchSize); size > from; --size) {
        QRect wider = grown;
        if (width) {
          wider.setWidth(size);
        } else {
          wider.setHeight(size);
        }
        if (clear(wider)) {
          grown = wider;
          break;
        }
      }
    }
    return grown;
  };
  if (!clear(area)) {
    return area;
  }
  const QRect widthFirst = grow(area, true);
  const QRect heightFirst = grow(area, false);
  const auto smallerSide = [](const QRect& r) { return std::min(r.width(), r.height()); };
  return smallerSide(heightFirst) > smallerSide(widthFirst) ? heightFirst : widthFirst;
}

void InvoiceWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The page is a sheet of paper: white, as printed, wherever the page has no colour of its own.
  painter.fillRect(rect(), Qt::white);
  PagePainter(painter, m_scale).paint(m_controller.page());
  paintCurrentRow(painter);
}

void InvoiceWindow::paintCurrentRow(QPainter& painter) const {
  const LinesGrid& grid = m_controller.page().grid();
  const int shown = grid.bookmark - grid.firstRow;
  if (!grid.visible || grid.lines.rowCount() == 0 || shown < 0 || shown >= grid.visibleRows()) {
    return;
  }
  const int top = grid.top + grid.headerHeight() + shown * grid.rowHeight;
  painter.fillRect(toWindow(grid.left, top, grid.width, grid.rowHeight), CurrentRowColour);
}

void InvoiceWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    handle(m_controller.close());
    return;
  }
  QDialog::keyPressEvent(event);
}

void InvoiceWindow::closeEvent(QCloseEvent* event) {
  // However the window goes, the point-of-sale program is told and the grid offset kept.
  if (!m_controller.isClosed()) {
    m_controller.close();
  }
  QDialog::closeEvent(event);
}

bool InvoiceWindow::eventFilter(QObject* watched, QEvent* event) {
  // Leaving a client box may recall a known client into the others. A form or message opening
  // over the invoice takes the focus without the operator leaving the box: that recalls nothing,
  // or the client form would open over a page it has just changed.
  if (event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    const auto box = std::ranges::find(m_clientBoxes, watched);
    if (box != m_clientBoxes.end() &&
        m_controller.leaveClientBox(static_cast<int>(box - m_clientBoxes.begin()))) {
      refresh();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void InvoiceWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  const PageElement* label = m_controller.page().find(elements::Title);
  if (event->button() == Qt::LeftButton && label != nullptr && label->visible &&
      toWindow(label->left, label->top, label->width, label->height)
          .contains(event->position().toPoint()) &&
      m_controller.switchDocument()) {
    refresh();
    return;
  }
  QDialog::mouseDoubleClickEvent(event);
}

void InvoiceWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return;
  }
  // The page has no title bar: it is dragged by its free area.
  if (windowHandle() != nullptr && windowHandle()->startSystemMove()) {
    return;
  }
  m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void InvoiceWindow::mouseMoveEvent(QMouseEvent* event) {
  if (m_dragOffset && (event->buttons() & Qt::LeftButton)) {
    move(event->globalPosition().toPoint() - *m_dragOffset);
  }
}

void InvoiceWindow::mouseReleaseEvent(QMouseEvent*) {
  m_dragOffset.reset();
}

} // namespace invoice
