/*
 * Builds the layers window from its layout table and puts a list widget into the "PanelList"
 * panel. The list only holds blank placeholder rows: the window paints each one from `entries_`,
 * and it takes every mouse event to drive `pointer_`. A press, move and release either end in a
 * drop, passed on as `ReorderLayer`, or in a click that activates a layer or opens the layer menu.
 * `Refresh` rebuilds `entries_` and the rows together from the desk, so they must be kept the same
 * length. Arrow and paging keys set `keyboardMove_`, so that only the row changes following them
 * activate a layer; a mouse press or showing the window clears it.
 */
#include "editing/ui/form_layers.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <array>

#include "editing/editing_session.h"
#include "editing/layers_window_layout.h"
#include "images/ui/qt_picture.h"
#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/catalog_icon.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/layout_builder.h"
#include "interface/ui/picture_control.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"

namespace lumena {

namespace {

// Cursor number asked of `services_.cursors` while a drag hovers a place where the pointer allows
// a drop.
constexpr int kCursorHandGrab = 109;
// `UpdateButtons` pairs the i-th name with the i-th state of its `shown` array, so this order must
// match that array: top, bottom, delete, hide, show.
constexpr std::array<const char*, 5> kLayerCommands = {"ButtonLayerMoveTop", "ButtonLayerMoveBottom",
                                                       "ButtonLayerDelete", "ButtonLayerHide", "ButtonLayerShow"};
const QColor kNavy(0, 0, 128), kPressedGround(216, 216, 216), kEntryLine(128, 128, 128), kDropFrame(128, 0, 0);

// `QPointF::toPoint` rounds the event's position to whole pixels for the pointer model.
Point At(const QMouseEvent* e) { return {e->position().toPoint().x(), e->position().toPoint().y()}; }

// The list box leaves the mouse to its window: a press picks nothing until
// the release, and a drag moves layers rather than the selection.
class TLayersListBox : public QListWidget {
 public:
  using QListWidget::QListWidget;
  // The constructor sets all three right after creating the box; a mouse event arriving while one
  // is empty would throw `std::bad_function_call`.
  std::function<void(QMouseEvent*)> onPress, onMove, onRelease;

 protected:
  void mousePressEvent(QMouseEvent* e) override { onPress(e); }
  // A double click goes through the pointer as one more press, so quick clicks are not lost to
  // Qt's own double-click handling.
  void mouseDoubleClickEvent(QMouseEvent* e) override { onPress(e); }
  void mouseMoveEvent(QMouseEvent* e) override { onMove(e); }
  // None of these call the `QListWidget` handlers, so the mouse never changes the list's own
  // selection.
  void mouseReleaseEvent(QMouseEvent* e) override { onRelease(e); }
};

// The entries are drawn by the window, which knows their states.
class TEntryPainter : public QStyledItemDelegate {
 public:
  using Draw = std::function<void(QPainter&, const QRect&, int row)>;
  TEntryPainter(QObject* parent, Draw draw) : QStyledItemDelegate(parent), draw_(std::move(draw)) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Only the row is passed on, and Qt's selection and hover state in `option` is ignored;
    // `DrawEntry` works these out from the desk and the pointer.
    draw_(*painter, option.rect, index.row());
  }
  // Every row has the same fixed height (`setUniformItemSizes` relies on it); the width comes from
  // the list.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, kListEntryHeight}; }

 private:
  Draw draw_;
};

void ShowCommand(TGraphicButton& button, CommandState state) {
  button.setVisible(state.shown);
  button.setEnabled(state.enabled);
}

}  // namespace

TFormLayers::TFormLayers(LayersWindowServices services, const QWidget& mainWindow, TGraphicButton& listButton)
    : TSkinnedForm(ToQString(kLayersWindowLayout.name)), services_(std::move(services)), listButton_(listButton) {
  resize(kLayersWindowLayout.width, kLayersWindowLayout.height);
  BuildLayoutControls(this, kLayersWindowLayout, [](std::string_view) { return nullptr; });
  auto* holder = ChildByName<QWidget>(*this, "PanelList");
  // `box` keeps the concrete type so its callbacks can be set; `list_` sees it only as a
  // `QListWidget`.
  auto* box = new TLayersListBox(holder);
  list_ = box;
  list_->setObjectName("ListBox");
  list_->setGeometry(holder->rect());
  list_->setFrameStyle(QFrame::Box | QFrame::Plain);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Per-item scrolling makes one scroll bar step one entry, which is what `ScrollOneLine`'s step
  // of ±1 relies on.
  list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  list_->setUniformItemSizes(true);
  // The painter is parented to `list_`, so Qt deletes it along with the list.
  list_->setItemDelegate(
      new TEntryPainter(list_, [this](QPainter& p, const QRect& r, int row) { DrawEntry(p, r, row); }));
  box->onPress = [this](QMouseEvent* e) { Press(e); };
  box->onMove = [this](QMouseEvent* e) { Move(e); };
  box->onRelease = [this](QMouseEvent* e) { Release(e); };
  // Queued: the list finishes its key before the desk's answer rebuilds it.
  connect(
      list_, &QListWidget::currentRowChanged, this,
      [this](int row) {
        // Mouse handling never sets the current row, and `Refresh` sets it under a signal blocker,
        // so only keyboard navigation reaches `ActivateLayer` here.
        if (keyboardMove_) services_.session.ActivateLayer(row);
      },
      Qt::QueuedConnection);
  // While a drag is near an edge of the list, `DragTo` keeps this timer running, and each tick
  // scrolls one entry.
  scrollTimer_.setInterval(kAutoScrollMilliseconds);
  connect(&scrollTimer_, &QTimer::timeout, this, [this] { ScrollOneLine(); });
  CopyCaptionButtons(*ChildByName<TGraphicButton>(mainWindow, "ButtonMinimize"),
                     *ChildByName<TGraphicButton>(mainWindow, "ButtonExit"));
  CopyLayerCommands(mainWindow);
  // The window starts at a fixed offset from the main form when there is one; `KeepOnScreen` in
  // `FormShow` pulls it back if it falls off screen.
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(550, 130)));
  ApplyInterfaceInfo(this);
  setWindowTitle(ToQString(GetTermin("ProductName", "")));
  CaptionBar()->SetCaption(ToQString(GetTermin("FormLayersCaption", "Layers")));
}

// Look, hint and click come from the main window; the place is this one's.
void TFormLayers::CopyLayerCommands(const QWidget& mainWindow) {
  // A command missing from the main window is skipped, but this window's button of the same name
  // is dereferenced without a check.
  for (const char* name : kLayerCommands)
    if (const auto* original = ChildByName<TGraphicButton>(mainWindow, name))
      ChildByName<TGraphicButton>(*this, name)->CopyInPlace(*original);
}

void TFormLayers::FormShow() {
  LoadSkin("FormLayers.Skin", kLayersWindowLayout.skinDefault);
  KeepOnScreen();
  LoadCatalogIcon(*this);
  // Cleared so that a key pressed before the window was hidden cannot turn the first row change
  // into an activation.
  keyboardMove_ = false;
  Refresh();
  listButton_.SetPressed(true);
}

void TFormLayers::FormClose() {
  // Ends any drag first, so the timer, cursor and pointer state do not outlive the rows they refer
  // to.
  EndDrag();
  listButton_.SetPressed(false);
  // Blocks the `currentRowChanged(-1)` that `clear` would emit, which would otherwise queue an
  // `ActivateLayer(-1)` if `keyboardMove_` were set.
  const QSignalBlocker quiet(list_);
  list_->clear();
  entries_.clear();
  FreeCatalogIcon(*this);
  FreeSkin();
}

void TFormLayers::Refresh() {
  // After a rebuild, row numbers may stand for other layers, so a drag under way cannot go on.
  EndDrag();
  const TWorkDesk& desk = services_.session.Desk();
  entries_ = ListEntriesOf(desk);
  {
    const QSignalBlocker quiet(list_);
    list_->clear();
    // The placeholder count must equal `entries_.size()`; `DrawEntry` draws nothing for any row
    // beyond it.
    for (size_t i = 0; i < entries_.size(); ++i) list_->addItem(QString());
    list_->setCurrentRow(desk.ActiveIndex());
  }
  UpdateButtons();
}

void TFormLayers::UpdateButtons() {
  const TWorkDesk& desk = services_.session.Desk();
  // The selected entry is the active layer's (the list may show a current
  // row of its own once it has the focus).
  const int selected = desk.ActiveIndex();
  // `ActiveIndex` can lie outside 0..Count-1 (for example −1 with no layer), and then the layer
  // counts as not visible.
  const bool visible = selected >= 0 && selected < desk.Count() && desk.Layer(selected).Visible();
  const LayerCommandStates states = LayerCommandsFor(selected, desk.Count(), visible);
  const std::array<CommandState, 5> shown = {states.moveTop, states.moveBottom, states.remove, states.hide,
                                             states.show};
  for (size_t i = 0; i < kLayerCommands.size(); ++i)
    ShowCommand(*ChildByName<TGraphicButton>(*this, kLayerCommands[i]), shown[i]);
}

int TFormLayers::EntryAt(QPoint p) const {
  const QModelIndex index = list_->indexAt(p);
  return index.isValid() ? index.row() : -1;
}

void TFormLayers::Press(QMouseEvent* event) {
  list_->setFocus();
  keyboardMove_ = false;
  // A right press passes false, so it can never start a drag; the entry is −1 when the press lands
  // below the last row.
  pointer_.Press(At(event), event->button() == Qt::LeftButton, EntryAt(event->position().toPoint()));
  list_->viewport()->update();
}

void TFormLayers::Move(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // Once a drag has begun, every move goes to `DragTo`. Before that, the pointer decides from the
  // left button and the entry count whether this move starts one.
  if (pointer_.Dragging() ||
      pointer_.Move(At(event), event->buttons().testFlag(Qt::LeftButton), static_cast<int>(entries_.size())))
    DragTo(p);
}

void TFormLayers::DragTo(QPoint p) {
  // Repaints only when `DragOver` reports that the hovered target has changed.
  if (pointer_.DragOver(EntryAt(p))) list_->viewport()->update();
  if (pointer_.DropAllowed() && services_.cursors)
    list_->viewport()->setCursor(services_.cursors(kCursorHandGrab));
  else
    list_->viewport()->setCursor(Qt::ForbiddenCursor);
  // When the pointer is near the top or bottom of the viewport this yields a direction. The timer
  // is started only if it is not already running, so steady moves do not keep resetting its
  // interval.
  scroll_ = AutoScrollAt(p.y(), list_->viewport()->height());
  if (scroll_ == AutoScroll::None)
    scrollTimer_.stop();
  else if (!scrollTimer_.isActive())
    scrollTimer_.start();
}

void TFormLayers::Release(QMouseEvent* event) {
  if (pointer_.Dragging()) {
    // The drop is taken before `EndDrag`, because `EndDrag` cancels the pointer state that `Drop`
    // reads.
    const std::optional<LayerMove> move = pointer_.Drop();
    EndDrag();
    if (move) services_.session.ReorderLayer(move->from, move->to);
    return;
  }
  // Not a drag: the pointer turns the press and release into a click kind. The menu opens only
  // when the service is wired.
  const ListClick click = pointer_.Release(At(event));
  list_->viewport()->update();
  if (click.kind == ListClick::Kind::Activate) services_.session.ActivateLayer(click.entry);
  if (click.kind == ListClick::Kind::OpenMenu && services_.openLayerMenu)
    services_.openLayerMenu(click.entry, event->globalPosition().toPoint());
}

// Each step here only resets state, so `Refresh` and `FormClose` can call it when no drag is under
// way.
void TFormLayers::EndDrag() {
  scrollTimer_.stop();
  scroll_ = AutoScroll::None;
  pointer_.Cancel();
  list_->viewport()->unsetCursor();
  list_->viewport()->update();
}

void TFormLayers::ScrollOneLine() {
  QScrollBar* bar = list_->verticalScrollBar();
  // `QScrollBar::setValue` clamps to its range, so the ticks stop moving the list at either end.
  bar->setValue(bar->value() + (scroll_ == AutoScroll::Up ? -1 : 1));
}

// The event is only noted, not consumed, so the list still handles the key.
void TFormLayers::FormKeyDown(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      keyboardMove_ = true;
      break;
    default:
      break;
  }
}

// Pressed, then the active layer, then plain; a grey line under each entry
// and a dark red frame round the drop target.
void TFormLayers::DrawEntry(QPainter& painter, const QRect& place, int row) const {
  // Rows beyond `entries_` are drawn blank; this can happen when the list and the entries briefly
  // differ in length.
  if (row < 0 || row >= static_cast<int>(entries_.size())) return;
  const LayersListEntry& entry = entries_[static_cast<size_t>(row)];
  const TWorkDesk& desk = services_.session.Desk();
  const bool pressed = row == pointer_.PressedEntry();
  const bool active = row == desk.ActiveIndex();
  // The pressed grey takes precedence over the highlight: the active row shows grey while it is
  // being pressed.
  painter.fillRect(place, pressed  ? kPressedGround
                          : active ? list_->palette().color(QPalette::Highlight)
                                   : QColor(Qt::white));
  const Picture& thumb = entry.thumbnail;
  // Drawn without its alpha: transparent parts show black.
  const QImage image(thumb.Bytes(), thumb.Width(), thumb.Height(), thumb.Width() * 4, QImage::Format_RGB32);
  painter.drawImage(place.left() + 3, place.top() + 3, image);
  // The catalog icon stands at the right edge, 2 pixels above the bottom.
  const TPictureControl* pattern = CatalogIconPattern(*this);
  // `row < desk.Count()` guards `desk.Layer` in case `entries_` is longer than the desk. An empty
  // or missing pattern means no icon.
  const bool marked =
      pattern && !pattern->GetPicture().Empty() && row < desk.Count() && layerCatalog.HasPage(desk.Layer(row));
  const QImage icon = marked ? ToQImage(pattern->GetPicture()) : QImage();
  // The icon's right edge meets the row's right edge. For a row spanning x 0..199 with a 16-pixel
  // icon, x = 199 + 1 − 16 = 184.
  if (!icon.isNull()) painter.drawImage(place.right() + 1 - icon.width(), place.bottom() - 1 - icon.height(), icon);
  // White text on the active highlight, navy otherwise, including the pressed grey row.
  painter.setPen(!pressed && active ? QColor(Qt::white) : kNavy);
  // The thumbnail sits 3 px in, so its text begins 7 px after it.
  const int textLeft = place.left() + thumb.Width() + 10;
  // The text width leaves room for the icon, whose width is 0 when none is drawn.
  const QRect text(textLeft, place.top(), place.right() - textLeft - 2 - icon.width(), place.height());
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   painter.fontMetrics().elidedText(ToQString(entry.name), Qt::ElideRight, text.width()));
  painter.setPen(kEntryLine);
  painter.drawLine(place.left(), place.bottom(), place.right(), place.bottom());
  if (row != pointer_.DropTarget()) return;
  painter.setPen(kDropFrame);
  // Height − 2 stops the frame one pixel above `place.bottom()`, so the grey entry line stays
  // visible under it.
  painter.drawRect(place.left(), place.top(), place.width() - 1, place.height() - 2);
}

}  // namespace lumena
