/*
 * Shows the desk on a child widget of the main window, sized from the desk geometry. `paintEvent`
 * copies the damaged part of the composed desk picture and then draws the active layer's frame
 * over it. Each mouse event goes to `DeskPointer`, and afterwards the cursor the pointer reports
 * is shown. A release that leaves a popup target opens the layer menu, whose actions change the
 * desk or the session directly. Keys are passed to the main form, apart from a plain F1.
 */
#include "editing/ui/form_montage.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "interface/interface_context.h"
#include "interface/ui/skinned_form.h"
#include "interface/ui/window_services.h"
#include "platform/ui/qt_text.h"

namespace lumena {

namespace {

PointerKeys KeysOf(Qt::KeyboardModifiers m) {
  return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier)};
}

PointerButton ButtonOf(Qt::MouseButton b) {
  // Any button other than right or middle, including extra side buttons, counts as left.
  return b == Qt::RightButton    ? PointerButton::Right
         : b == Qt::MiddleButton ? PointerButton::Middle
                                 : PointerButton::Left;
}

Point At(const QMouseEvent* e) { return {e->position().toPoint().x(), e->position().toPoint().y()}; }

}  // namespace

TFormMontage::TFormMontage(QWidget* mainWindow, EditingSession& session, CursorLookup cursors)
    : QWidget(mainWindow), session_(session), pointer_(session), cursors_(std::move(cursors)) {
  setObjectName("FormMontage");
  // `paintEvent` fills every pixel of the area it is given, so Qt need not clear the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // With tracking, moves with no button held also reach the pointer, so the cursor follows hover.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  Place();
}

void TFormMontage::Place() {
  const DeskGeometry& g = session_.Desk().Geometry();
  setGeometry(g.windowX, g.windowY, g.windowWidth, g.windowHeight);
}

void TFormMontage::ShowArea(const Rect& area) {
  // The frame's edges lie on the area's border: one pixel more each side.
  update(QRect(area.left - 1, area.top - 1, static_cast<int>(area.Width()) + 2, static_cast<int>(area.Height()) + 2));
}

void TFormMontage::ShowCursor(DeskCursor cursor) { setCursor(cursors_(cursor)); }

void TFormMontage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const Picture& shown = session_.Desk().DeskImage();
  const QRect area = event->rect();
  // With no composed picture, the area is filled with white.
  if (shown.Empty()) {
    painter.fillRect(area, Qt::white);
    return;
  }
  // The colours are already laid over white; the alpha left in the desk
  // picture must not blend them again over what the window showed.
  const QImage image(shown.Bytes(), shown.Width(), shown.Height(), shown.Width() * 4, QImage::Format_RGB32);
  // Source and target rectangles are the same, so window coordinates equal picture coordinates and
  // only the damaged part is copied.
  painter.drawImage(area.topLeft(), image, area);
  PaintFrame(painter, area);
}

void TFormMontage::PaintFrame(QPainter& painter, const QRect& area) const {
  const auto frame = session_.Desk().ActiveFrameToDraw();
  if (!frame) return;
  painter.setClipRect(area);
  const Rect& r = frame->area;
  // The area's right and bottom are exclusive, so the last pixel inside is one less. Light grey
  // top and left with black bottom and right give the frame a raised look, and only the flagged
  // edges are drawn.
  const int right = r.right - 1, bottom = r.bottom - 1;
  painter.setPen(QColor(159, 159, 159));
  if (frame->top) painter.drawLine(r.left, r.top, right, r.top);
  if (frame->left) painter.drawLine(r.left, r.top, r.left, bottom);
  painter.setPen(Qt::black);
  if (frame->bottom) painter.drawLine(r.left, bottom, right, bottom);
  if (frame->right) painter.drawLine(right, r.top, right, bottom);
}

void TFormMontage::mousePressEvent(QMouseEvent* event) {
  pointer_.Press(At(event), ButtonOf(event->button()), KeysOf(event->modifiers()));
  // The pointer may change its cursor on any event, so it is shown again after each one.
  ShowCursor(pointer_.Cursor());
}

void TFormMontage::mouseMoveEvent(QMouseEvent* event) {
  const Qt::MouseButtons held = event->buttons();
  // The pointer receives both whether the left button is held and whether any button is.
  pointer_.Move(At(event), held.testFlag(Qt::LeftButton), held != Qt::NoButton, KeysOf(event->modifiers()));
  ShowCursor(pointer_.Cursor());
}

void TFormMontage::mouseReleaseEvent(QMouseEvent* event) {
  pointer_.Release(At(event), ButtonOf(event->button()), KeysOf(event->modifiers()));
  ShowCursor(pointer_.Cursor());
  // The target is taken from the pointer, so one release opens the menu only once.
  if (const auto target = pointer_.TakePopupTarget()) OpenPopup(*target, event->globalPosition().toPoint());
}

void TFormMontage::OpenPopup(int target, const QPoint& at) {
  TWorkDesk& desk = session_.Desk();
  const int count = desk.Count();
  QMenu menu(this);
  // Hidden items are skipped entirely; the object names let the menu's actions be found by name.
  const auto item = [&](const char* name, const char* key, const char* text, bool shown, std::function<void()> act) {
    if (!shown) return;
    QAction* action = menu.addAction(ToQString(GetTermin(key, text)));
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, std::move(act));
  };
  const bool visible = desk.Layer(target).Visible();
  // Index 0 is the front, so "to front" appears only when the layer is not already first, and "to
  // back" only when it is not already last.
  item("PopupLayerMoveTop", "PopupLayerMoveTopHint", "Bring to front", target > 0,
       [&desk, target] { desk.MoveLayer(target, 0); });
  item("PopupLayerMoveBottom", "PopupLayerMoveBottomHint", "Send to back", target < count - 1,
       [&desk, target, count] { desk.MoveLayer(target, count - 1); });
  item("PopupLayerDelete", "PopupLayerDeleteHint", "Delete", true, [this, target] { session_.DeleteLayerAt(target); });
  item("PopupLayerHide", "PopupLayerHideHint", "Hide", visible, [&desk, target] { desk.ToggleVisible(target); });
  item("PopupLayerShow", "PopupLayerShowHint", "Show", !visible, [&desk, target] { desk.ToggleVisible(target); });
  item("PopupLayerShowCatalog", "PopupLayerShowCatalogHint", "Show catalog info",
       layerCatalog.HasPage(desk.Layer(target)), [this, &desk, target] { layerCatalog.showPage(desk.Layer(target)); });
  // `exec` is modal, so the actions run while `desk`, captured by reference, is still in scope.
  menu.exec(at);
}

void TFormMontage::keyPressEvent(QKeyEvent* event) {
  // A plain F1 press is dropped here, so the main window sees neither half of it; help opens on
  // the release.
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) return;
  if (TSkinnedForm* main = TSkinnedForm::MainForm()) main->MainKeyDown(event);
}

// F1 opens the desk's own help page; every other key is the main window's.
void TFormMontage::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    // Help opens only when the service is wired.
    if (Services().showHelp) Services().showHelp("FormMontage");
    return;
  }
  if (TSkinnedForm* main = TSkinnedForm::MainForm()) main->MainKeyUp(event);
}

}  // namespace lumena
