/*
 * Runs the bald-head editor window over its own copy of the portrait, with BaldHeadEdit doing the
 * editing and the form mapping mouse input and buttons onto it. In the eraser mode a drag rubs
 * along the segment from the last point with the slider's radius, and only the changed rectangle
 * is repainted. In the bald-head mode presses and drags go to the edit's dome grips, and a button
 * runs the slow fill. Redraw rebuilds shown_, which PaintImage draws through the scroll box, and
 * OK stores the edit's result for ButtonBaldHeadClick to lay on the work desk.
 */
#include "portrait/ui/form_bald_head.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "editing/bald_head_action.h"
#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/graphic_slider.h"
#include "interface/ui/layout_builder.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"
#include "portrait/bald_head_window_layout.h"

namespace lumena {

namespace {

// The number asked of the cursors callback for the eraser-mode cursor.
constexpr int kCursorEraser = 102;

// Any grip cursor without a case here, Default included, falls through to the arrow.
Qt::CursorShape ShapeOf(DomeCursor cursor) {
  switch (cursor) {
    case DomeCursor::VerticalSplit:
      return Qt::SplitVCursor;
    case DomeCursor::HorizontalSplit:
      return Qt::SplitHCursor;
    case DomeCursor::Drag:
      return Qt::DragMoveCursor;
    case DomeCursor::Default:
      break;
  }
  return Qt::ArrowCursor;
}

}  // namespace

// The scroll box is built only after the "Image" panel is found, since it wraps that panel, and is
// placed once the interface settings are applied. The two closing clicks pass through the
// bald-head mode into the eraser mode, leaving the eraser-size slider shown and the fill and OK
// buttons hidden.
TFormBaldHead::TFormBaldHead(Picture portrait, Point face, const TGraphicButton& mainExit,
                             std::function<QCursor(int number)> cursors)
    : TSkinnedForm(ToQString(kBaldHeadWindowLayout.name)),
      edit_(std::move(portrait), face),
      cursors_(std::move(cursors)) {
  resize(kBaldHeadWindowLayout.width, kBaldHeadWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  BuildLayoutControls(this, kBaldHeadWindowLayout, [buttons](std::string_view) { return buttons; });
  image_ = ChildByName<TDrawPanel>(*this, "Image");
  image_->OnPaint = [this](QPainter& painter) { PaintImage(painter); };
  image_->setMouseTracking(true);
  image_->installEventFilter(this);
  box_.emplace(*this, *image_, QSize(kBaldHeadBoxWidth, kBaldHeadBoxHeight), [this] { image_->update(); });
  eraserSize_ = ChildByName<TGraphicSlider>(*this, "SliderEraserSize");
  eraserSize_->SetAllValues(kEraserSizeMin, kEraserSizeMax, kEraserSizeStart);
  eraserMode_ = ChildByName<TGraphicButton>(*this, "ButtonEraserMode");
  eraserMode_->OnClick = [this] { ButtonEraserModeClick(); };
  baldHeadMode_ = ChildByName<TGraphicButton>(*this, "ButtonBaldHeadMode");
  baldHeadMode_->OnClick = [this] { ButtonBaldHeadModeClick(); };
  fillBlank_ = ChildByName<TGraphicButton>(*this, "ButtonFillBlank");
  fillBlank_->OnClick = [this] { ButtonFillBlankClick(); };
  ok_ = ChildByName<TGraphicButton>(*this, "ButtonOk");
  ok_->OnClick = [this] { ButtonOkClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonCancel")->OnClick = [this] { ButtonCancelClick(); };
  CopyExitButton(mainExit);
  // Opens 120 by 85 pixels from the main window's top-left corner, in screen coordinates; without
  // a main window Qt places it.
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(120, 85)));
  ApplyInterfaceInfo(this);
  setWindowTitle(ToQString(GetTermin("ProductName", "")));
  CaptionBar()->SetCaption(ToQString(GetTermin("FormBaldHeadCaption", "Bald head")));
  box_->Place({edit_.Source().Width(), edit_.Source().Height()});
  // The mode buttons start as the bald-head mode leaves them.
  ButtonEraserModeClick();
  ButtonBaldHeadModeClick();
}

void TFormBaldHead::FormShow() {
  LoadSkin("FormBaldHead.Skin", kBaldHeadWindowLayout.skinDefault);
  KeepOnScreen();
  LoadButtonsPicture(kBaldHeadSheet.key, kBaldHeadSheet.file, true);
}

// Frees in the reverse order of FormShow's loads.
void TFormBaldHead::FormClose() {
  FreeButtonsPicture();
  FreeSkin();
}

// This button switches to the bald-head mode and hides itself, so only the button for the other
// mode is visible.
void TFormBaldHead::ButtonEraserModeClick() {
  eraserMode_->hide();
  baldHeadMode_->show();
  EnterBaldHeadMode();
}

void TFormBaldHead::ButtonBaldHeadModeClick() {
  baldHeadMode_->hide();
  eraserMode_->show();
  EnterEraserMode();
}

void TFormBaldHead::EnterEraserMode() {
  edit_.EnterEraserMode();
  fillBlank_->hide();
  ok_->hide();
  eraserSize_->show();
  // Without a cursors callback the panel keeps whatever cursor it had.
  if (cursors_) image_->setCursor(cursors_(kCursorEraser));
  Redraw();
}

void TFormBaldHead::EnterBaldHeadMode() {
  edit_.EnterBaldHeadMode();
  eraserSize_->hide();
  fillBlank_->show();
  image_->setCursor(Qt::ArrowCursor);
  Redraw();
}

// The window is disabled while the fill runs, so no click reaches the edit. The inner block ends
// the busy cursor before the redraw. OK appears only after a fill, and EnterEraserMode hides it
// again.
void TFormBaldHead::ButtonFillBlankClick() {
  {
    BusyCursor busy;
    setEnabled(false);
    edit_.FillBlank();
    setEnabled(true);
  }
  Redraw();
  ok_->show();
}

// result_ is taken before close, so TakeResult can move it out after RunModal returns.
void TFormBaldHead::ButtonOkClick() {
  result_ = edit_.Result();
  SetModalResult(kModalOk);
  close();
}

void TFormBaldHead::ButtonCancelClick() {
  SetModalResult(kModalCancel);
  close();
}

void TFormBaldHead::Redraw() {
  edit_.DrawShown(shown_);
  image_->update();
}

// The shown picture is opaque: its opacity bytes need not be blended.
void TFormBaldHead::PaintImage(QPainter& painter) const {
  if (shown_.Empty()) return;
  // The QImage wraps shown_'s bytes without copying them, at four bytes a pixel with packed rows,
  // so shown_ must not change while it is drawn.
  const QImage view(shown_.Bytes(), shown_.Width(), shown_.Height(), shown_.Width() * 4, QImage::Format_RGB32);
  painter.drawImage(box_->ImageAt({0, 0}), view);
}

// In the eraser mode, a press with any button fixes the radius for the whole stroke and sets the
// point the first rub starts from. In the bald-head mode, only the left button presses.
void TFormBaldHead::MousePress(const QMouseEvent& event) {
  const Point at = PicturePoint(event.position().toPoint());
  if (!edit_.BaldHeadMode()) {
    radius_ = eraserSize_->Value();
    lastRub_ = at;
    return;
  }
  if (event.button() == Qt::LeftButton) edit_.Press(at);
}

// Only the discs' rectangle is rebuilt and repainted: a rub must keep up
// with the mouse on a large portrait.
void TFormBaldHead::MouseMove(const QMouseEvent& event) {
  const Point at = PicturePoint(event.position().toPoint());
  if (edit_.BaldHeadMode()) {
    if (event.buttons() == Qt::NoButton) return ShowHoverCursor(at);
    // Only a drag that the edit reports as changing something rebuilds the whole shown picture.
    if (edit_.DragTo(at)) Redraw();
    return;
  }
  if (event.buttons() == Qt::NoButton) return;
  // Any held combination that includes the right button restores; otherwise the stroke erases.
  const bool restore = event.buttons().testFlag(Qt::RightButton);
  const Rect changed = edit_.RubAlong(lastRub_, at, radius_, restore ? EraserStroke::Restore : EraserStroke::Erase);
  // The start moves even when nothing changed, so the next segment begins at this point.
  lastRub_ = at;
  if (changed.Empty()) return;
  // Only the changed rectangle of shown_ is refreshed from the erase view, and it is repainted
  // where the scroll box shows that rectangle's top-left corner.
  ShowArea(edit_.EraseView(), shown_, changed);
  image_->update(QRect(box_->ImageAt({changed.left, changed.top}),
                       QSize(static_cast<int>(changed.Width()), static_cast<int>(changed.Height()))));
}

void TFormBaldHead::ShowHoverCursor(Point at) { image_->setCursor(ShapeOf(CursorOfGrip(edit_.GripAt(at)))); }

// Only the image panel's presses, moves and releases are handled here, and they are consumed; a
// release goes to the edit in either mode.
bool TFormBaldHead::eventFilter(QObject* watched, QEvent* event) {
  if (watched != image_) return TSkinnedForm::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      MousePress(*static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseMove:
      MouseMove(*static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonRelease:
      edit_.Release();
      return true;
    default:
      return TSkinnedForm::eventFilter(watched, event);
  }
}

// The face point comes from the anchors' face, the layer's position and the picture's size. The
// form gets a copy of the picture, so the layer is untouched until ApplyBaldHead.
void ButtonBaldHeadClick(const BaldHeadServices& services, const TGraphicButton& mainExit) {
  const TLayer* portrait = services.desk.PortraitLayer();
  if (!portrait || portrait->WorkPicture().Empty()) {
    if (services.tell) services.tell("MessagePortraitIsEmpty");
    return;
  }
  const Picture& picture = portrait->WorkPicture();
  const Point face =
      FaceInPicture(services.anchors.face, {portrait->X(), portrait->Y()}, picture.Width(), picture.Height());
  TFormBaldHead form(picture, face, mainExit, services.cursors);
  if (form.RunModal() != TFormBaldHead::kModalOk) return;
  // The busy cursor lasts until ApplyBaldHead returns.
  BusyCursor busy;
  ApplyBaldHead(services.desk, form.TakeResult());
}

}  // namespace lumena
