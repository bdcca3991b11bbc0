/*
 * Edits the mask of one layer in its own window. Load copies the layer into edit_ and the scroll
 * box shows a part of it; Redraw turns that part into shown_ and hands it to the image control.
 * The image control's mouse events come through eventFilter, either as clicks or as a lasso, and
 * the sliders and buttons change edit_'s settings. OK sets ok_ and closes; FormClose then hands
 * edit_ to the session to commit, and only afterwards drops it.
 */
#include "editing/ui/form_layer_region_edit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "editing/editing_session.h"
#include "editing/region_edit_window_layout.h"
#include "images/ui/qt_picture.h"
#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/graphic_slider.h"
#include "interface/ui/layout_builder.h"
#include "interface/ui/picture_control.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/qt_text.h"

namespace lumena {

namespace {

// The number passed to the cursor callback when the lasso is on.
constexpr int kCursorLasso = 114;

ClickKeys KeysOf(Qt::KeyboardModifiers m) {
  return {.ctrl = m.testFlag(Qt::ControlModifier),
          .shift = m.testFlag(Qt::ShiftModifier),
          .alt = m.testFlag(Qt::AltModifier)};
}

// Every button that is neither Right nor Left becomes Middle, extra mouse buttons included.
ClickButton ButtonOf(Qt::MouseButton b) {
  if (b == Qt::RightButton) return ClickButton::Right;
  return b == Qt::LeftButton ? ClickButton::Left : ClickButton::Middle;
}

// The label shows the term under `key`, or `fallback` when there is none.
void SetLabel(QLabel& label, std::string_view key, std::string_view fallback) {
  label.setText(ToQString(GetTermin(key, std::string(fallback))));
  ShowInCaptionStyle(label, 12);
}

}  // namespace

// Each control is looked up by its layout name, so every name used here must appear in
// kRegionEditWindowLayout. The scroll box gets Redraw as its callback. Both grid sliders share
// GridSliderMoved, so moving either one turns the grid on.
TFormLayerRegionEdit::TFormLayerRegionEdit(EditingSession& session, const TGraphicButton& mainExit,
                                           std::function<QCursor(int number)> cursors)
    : TSkinnedForm(ToQString(kRegionEditWindowLayout.name)), session_(session), cursors_(std::move(cursors)) {
  resize(kRegionEditWindowLayout.width, kRegionEditWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  BuildLayoutControls(this, kRegionEditWindowLayout, [buttons](std::string_view) { return buttons; });
  image_ = ChildByName<TPictureControl>(*this, "ImageLayer");
  image_->show();
  image_->setMouseTracking(true);
  // Mouse tracking lets moves arrive with no button held; MouseMove ignores them unless a lasso is
  // open.
  image_->installEventFilter(this);
  box_.emplace(*this, *image_, QSize(kScrollBoxWidth, kScrollBoxHeight), [this] { Redraw(); });
  tolerance_ = ChildByName<TGraphicSlider>(*this, "SliderTolerance");
  tolerance_->SetAllValues(0, kToleranceMax, kToleranceStart);
  tolerance_->OnChange = [this] { ToleranceChanged(); };
  gridCols_ = ChildByName<TGraphicSlider>(*this, "SliderGridCols");
  gridRows_ = ChildByName<TGraphicSlider>(*this, "SliderGridRows");
  for (TGraphicSlider* s : {gridCols_, gridRows_}) {
    s->SetAllValues(kGridMinCells, kGridMaxCells, kGridStartCells);
    s->OnChange = [this] { GridSliderMoved(); };
  }
  toleranceText_ = ChildByName<QLabel>(*this, "EditTolerance");
  gridColsText_ = ChildByName<QLabel>(*this, "EditGridCols");
  gridRowsText_ = ChildByName<QLabel>(*this, "EditGridRows");
  for (QLabel* label : {toleranceText_, gridColsText_, gridRowsText_}) ShowInCaptionStyle(*label, 12);
  SetLabel(*ChildByName<QLabel>(*this, "LabelTolerance"), "FormLayerRegionEditLabelToleranceCaption", "Tolerance");
  SetLabel(*ChildByName<QLabel>(*this, "LabelGridCols"), "FormLayerRegionLabelGridColsCaption", "Columns");
  SetLabel(*ChildByName<QLabel>(*this, "LabelGridRows"), "FormLayerRegionLabelGridRowsCaption", "Rows");
  lasso_ = ChildByName<TGraphicButton>(*this, "ButtonLasso");
  lasso_->OnClick = [this] { ToggleLasso(); };
  grid_ = ChildByName<TGraphicButton>(*this, "ButtonGrid");
  grid_->OnClick = [this] { SetGridOn(!grid_->Pressed()); };
  restrict_ = ChildByName<TGraphicButton>(*this, "ButtonEditRegion");
  restrict_->OnClick = [this] { ToggleRestriction(); };
  ChildByName<TGraphicButton>(*this, "ButtonClear")->OnClick = [this] { Clear(); };
  ChildByName<TGraphicButton>(*this, "ButtonOK")->OnClick = [this] { ButtonOKClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonCancel")->OnClick = [this] { ButtonCancelClick(); };
  CopyExitButton(mainExit);
  // Without a main form, the window keeps its default place.
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(120, 80)));
  ApplyInterfaceInfo(this);
  setWindowTitle(ToQString(GetTermin("ProductName", "")));
  CaptionBar()->SetCaption(ToQString(GetTermin("FormLayerRegionEditCaption", "Region editor")));
}

// A failed Load leaves the window as it was. ok_ is cleared so an earlier OK can never commit a
// newly loaded mask. When the window is already open, the box is placed again for the new
// picture's size before redrawing.
void TFormLayerRegionEdit::LoadMask(const TLayer& layer) {
  if (!edit_.Load(layer)) return;
  ok_ = false;
  if (isVisible()) {
    box_->Place({edit_.GetPicture().Width(), edit_.GetPicture().Height()});
    Redraw();
  } else {
    show();
  }
  raise();
  activateWindow();
}

// Every showing starts plain: lasso, restriction and grid off, and the texts taken from the
// sliders' current values. ChangeTolerance is called without Shift, and the box is placed before
// the first Redraw.
void TFormLayerRegionEdit::FormShow() {
  LoadSkin("FormLayerRegionEdit.Skin", kRegionEditWindowLayout.skinDefault);
  KeepOnScreen();
  LoadButtonsPicture(kRegionEditSheet.key, kRegionEditSheet.file, true);
  ok_ = false;
  lassoMode_ = false;
  lasso_->SetPressed(false);
  image_->setCursor(Qt::ArrowCursor);
  restrict_->SetPressed(false);
  edit_.SetRestriction(false);
  SetGridOn(false);
  toleranceText_->setText(QString::number(tolerance_->Value()));
  gridColsText_->setText(QString::number(gridCols_->Value()));
  gridRowsText_->setText(QString::number(gridRows_->Value()));
  edit_.ChangeTolerance(tolerance_->Value(), false);
  box_->Place({edit_.GetPicture().Width(), edit_.GetPicture().Height()});
  Redraw();
}

void TFormLayerRegionEdit::FormClose() {
  // The commit runs before Drop, because it reads edit_. onEdited fires only when the commit
  // succeeds.
  if (ok_ && session_.CommitRegionEdit(edit_) && onEdited) onEdited();
  ok_ = false;
  edit_.Drop();
  shown_.Clear();
  image_->ClearPicture();
  FreeButtonsPicture();
  FreeSkin();
}

void TFormLayerRegionEdit::ButtonOKClick() {
  // ok_ is set before close so that FormClose sees it.
  ok_ = true;
  close();
}

void TFormLayerRegionEdit::ButtonCancelClick() {
  ok_ = false;
  close();
}

// Cancels when the source layer has left the desk or its picture size differs from the editor's.
// For example, a 300 x 260 layer against a 300 x 250 copy cancels. A hidden window or an empty
// editor is left alone.
void TFormLayerRegionEdit::CheckLayer() {
  if (!isVisible() || !edit_.Loaded()) return;
  const int index = session_.Desk().IndexOf(edit_.SourceLayer());
  if (index >= 0) {
    const Picture& picture = session_.Desk().Layer(index).WorkPicture();
    if (picture.Width() == edit_.GetPicture().Width() && picture.Height() == edit_.GetPicture().Height()) return;
  }
  ButtonCancelClick();
}

void TFormLayerRegionEdit::Redraw() {
  if (!edit_.Loaded()) return;
  // Only the box's shown part is drawn, and it replaces any lasso lines painted into shown_.
  edit_.DrawDisplay(shown_, box_->Shown());
  image_->SetPicture(shown_);
}

// Shift is read from the keyboard itself: the slider has the mouse, and a
// key pressed elsewhere must count too.
void TFormLayerRegionEdit::ToleranceChanged() {
  toleranceText_->setText(QString::number(tolerance_->Value()));
  const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
  edit_.ChangeTolerance(tolerance_->Value(), shift);
  // Only with Shift held is the picture drawn again.
  if (shift) Redraw();
}

void TFormLayerRegionEdit::GridSliderMoved() {
  gridColsText_->setText(QString::number(gridCols_->Value()));
  gridRowsText_->setText(QString::number(gridRows_->Value()));
  SetGridOn(true);
}

void TFormLayerRegionEdit::SetGridOn(bool on) {
  grid_->SetPressed(on);
  // Both counts are passed even when the grid is turned off.
  edit_.SetGrid(on, gridCols_->Value(), gridRows_->Value());
  Redraw();
}

void TFormLayerRegionEdit::ToggleLasso() {
  lassoMode_ = !lassoMode_;
  lasso_->SetPressed(lassoMode_);
  // Without a cursor callback, the lasso mode keeps the arrow.
  if (lassoMode_ && cursors_)
    image_->setCursor(cursors_(kCursorLasso));
  else
    image_->setCursor(Qt::ArrowCursor);
}

void TFormLayerRegionEdit::ToggleRestriction() {
  // The button's state is the source of truth; edit_ follows it, so the two stay equal.
  restrict_->SetPressed(!restrict_->Pressed());
  edit_.SetRestriction(restrict_->Pressed());
}

void TFormLayerRegionEdit::Clear() {
  edit_.Clear();
  restrict_->SetPressed(false);
  Redraw();
}

void TFormLayerRegionEdit::MousePress(QMouseEvent* event) {
  // Outside the lasso mode every button is a click, redrawn at once. In the lasso mode, Left adds,
  // Right removes and any other button is ignored.
  const Point p = PicturePoint(event->position().toPoint());
  if (!lassoMode_) {
    edit_.Click(p, KeysOf(event->modifiers()), ButtonOf(event->button()));
    return Redraw();
  }
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  edit_.StartLasso(p, event->button() == Qt::LeftButton ? LassoAction::Add : LassoAction::Remove);
  lastLassoPoint_ = p;
  // A zero-length segment, drawn as the first point's dot.
  DrawLassoLine(p, p);
}

void TFormLayerRegionEdit::MouseMove(QMouseEvent* event) {
  if (edit_.Lasso() == LassoAction::None) return;
  const Point p = PicturePoint(event->position().toPoint());
  edit_.ExtendLasso(p);
  DrawLassoLine(lastLassoPoint_, p);
  // The last point is kept so the next move draws only the new segment.
  lastLassoPoint_ = p;
}

void TFormLayerRegionEdit::MouseRelease() {
  if (edit_.Lasso() == LassoAction::None) return;
  // Redraw replaces the red trail with the result.
  edit_.FinishLasso();
  Redraw();
}

// The first point is a yellow dot, the rest red lines, on the shown part.
void TFormLayerRegionEdit::DrawLassoLine(Point from, Point to) {
  // Lines build up in shown_ across calls until the next Redraw. The painter is scoped so it has
  // finished before the image is converted back.
  QImage image = ToQImage(shown_);
  {
    QPainter painter(&image);
    const QPoint a = box_->ImageAt(from), b = box_->ImageAt(to);
    if (from == to) {
      painter.setPen(Qt::yellow);
      painter.drawPoint(a);
    } else {
      painter.setPen(Qt::red);
      painter.drawLine(a, b);
    }
  }
  shown_ = FromQImage(image);
  image_->SetPicture(shown_);
}

// Every mouse event on the image is consumed. CheckLayer can cancel and so drop the editor, which
// is why Loaded is tested after it.
bool TFormLayerRegionEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != image_) return TSkinnedForm::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      CheckLayer();
      if (edit_.Loaded()) MousePress(static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseMove:
      // Moves and releases reach handlers that return at once unless a lasso is open.
      MouseMove(static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonRelease:
      MouseRelease();
      return true;
    default:
      return TSkinnedForm::eventFilter(watched, event);
  }
}

}  // namespace lumena
