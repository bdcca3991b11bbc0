/*
 * Extends a graphic button into a slider: an integer value held between min and max, a track cut
 * from the button's picture, and an optional thumb button drawn at the value's position. Painting
 * builds a Picture from the background, the OnPaint hook, the track blended at ResImageLeft and
 * ResImageTop, and then the thumb. A left press on the thumb or the track starts a drag that maps
 * each pointer position to a value through Track() and ValueAtPosition until the left button is
 * released. Sound hints stay suppressed throughout the drag.
 */
#include "interface/ui/graphic_slider.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "images/ui/qt_picture.h"
#include "interface/ui/sound_hint.h"
#include "platform/text.h"

namespace lumena {

TGraphicSlider::TGraphicSlider(QWidget* parent, const QString& name) : TGraphicButton(parent, name) {}

void TGraphicSlider::SetMin(int32_t min) {
  // Changing a bound does not re-clamp the current value; only SetValue and SetAllValues clamp.
  min_ = min;
  update();
}

void TGraphicSlider::SetMax(int32_t max) {
  max_ = max;
  update();
}

void TGraphicSlider::SetValue(int32_t value) {
  if (value == value_) return;
  // A max below min collapses the range to min; with min 10 and max 5, any value becomes 10.
  value_ = std::clamp(value, min_, std::max(min_, max_));
  // OnChange runs with value_ already updated and before the repaint is requested.
  if (OnChange) OnChange();
  update();
}

void TGraphicSlider::SetAllValues(int32_t min, int32_t max, int32_t value) {
  // When all three are unchanged, nothing happens and OnChange is not called.
  if (min == min_ && max == max_ && value == value_) return;
  min_ = min;
  max_ = max;
  value_ = std::clamp(value, min_, std::max(min_, max_));
  if (OnChange) OnChange();
  update();
}

void TGraphicSlider::SetSlideButton(TGraphicButton* thumb) {
  slideButton_ = thumb;
  // The thumb is hidden as a widget because DrawThumb draws it into this slider's picture instead.
  if (thumb) thumb->hide();
  update();
}

SliderTrack TGraphicSlider::Track() const {
  // The track's position and length follow the orientation: top and height when vertical, left and
  // width otherwise.
  return {Vertical() ? ResImageTop : ResImageLeft,
          Vertical() ? Resource.Height : Resource.Width,
          BeginOffset,
          EndOffset,
          min_,
          max_,
          Reversed};
}

QRect TGraphicSlider::ThumbRect() const {
  // Without a thumb the rectangle is empty, so hit tests against it never match.
  return slideButton_ ? QRect(SlideBtnLeft, SlideBtnTop, slideButton_->width(), slideButton_->height()) : QRect();
}

void TGraphicSlider::AssignFrom(const TGraphicButton& other) {
  TGraphicButton::AssignFrom(other);
  // Slider fields are copied only when the source is itself a slider; any other button gives only
  // the base part.
  const auto* slider = dynamic_cast<const TGraphicSlider*>(&other);
  if (!slider) return;
  min_ = slider->min_;
  max_ = slider->max_;
  value_ = slider->value_;
  ResImageLeft = slider->ResImageLeft;
  ResImageTop = slider->ResImageTop;
  BeginOffset = slider->BeginOffset;
  EndOffset = slider->EndOffset;
  // The thumb pointer is shared rather than copied, so both sliders then draw the same thumb
  // button.
  slideButton_ = slider->slideButton_;
  SlideBtnLeft = slider->SlideBtnLeft;
  SlideBtnTop = slider->SlideBtnTop;
  SlideBtnVisible = slider->SlideBtnVisible;
  Reversed = slider->Reversed;
  OnChange = slider->OnChange;
  update();
}

void TGraphicSlider::DrawThumb(Picture& output) {
  TGraphicButton* thumb = slideButton_;
  if (!thumb || !thumb->Resource.GetPicture() || !SlideBtnVisible) return;
  const int thumbLength = Vertical() ? thumb->height() : thumb->width();
  const int sliderLength = Vertical() ? height() : width();
  // The grab offset goes to ThumbCorner only during a drag; otherwise the corner comes from the
  // value's pixel alone.
  const int corner = ThumbCorner(ValuePix(), dragging_ ? grabOffset_ : std::nullopt, thumbLength, sliderLength);
  (Vertical() ? SlideBtnTop : SlideBtnLeft) = corner;
  const QRect r = ThumbRect();
  // A negative AutoNormal counts as cell 0. The pressed cell is used only while dragging and only
  // when AutoPressed is non-negative.
  const int32_t normal = thumb->Resource.AutoNormal < 0 ? 0 : thumb->Resource.AutoNormal;
  thumb->Resource.Index = dragging_ && thumb->Resource.AutoPressed >= 0 ? thumb->Resource.AutoPressed : normal;
  // The area under the thumb is cut out, the thumb is rendered over it, and the result is pasted
  // back in the same place.
  Picture under = CutCell(output, r.x(), r.y(), r.width(), r.height());
  PastePicture(output, thumb->RenderOver(std::move(under)), {r.x(), r.y()});
}

Picture TGraphicSlider::RenderSlider() {
  Picture output = Background();
  // Without a background, a blank picture the size of the widget serves as the canvas.
  if (output.Empty()) output = Picture(width(), height());
  if (OnPaint) OnPaint(output);
  // The track is drawn only when a picture exists and Transparency is at most 100. It is the
  // resource's first cell, Width by Height.
  if (const Picture* picture = Resource.GetPicture(); picture && Transparency() <= 100) {
    const Picture cell = CutCell(*picture, Resource.CellLeft(0), Resource.CellTop(0), Resource.Width, Resource.Height);
    BlendTrack(output, cell, {ResImageLeft, ResImageTop});
  }
  DrawThumb(output);
  return output;
}

void TGraphicSlider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, ToQImage(RenderSlider()));
}

void TGraphicSlider::mousePressEvent(QMouseEvent* event) {
  TGraphicButton::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  const SliderTrack t = Track();
  // The hit area spans the usable length of the track along its axis and the track picture's width
  // or height across it.
  const QRect trackRect = Vertical() ? QRect(ResImageLeft, t.Start(), Resource.Width, t.UsableLength())
                                     : QRect(t.Start(), ResImageTop, t.UsableLength(), Resource.Height);
  const bool onThumb = slideButton_ && ThumbRect().contains(p);
  // A press outside both the thumb and the track starts no drag.
  if (!onThumb && !trackRect.contains(p)) return;
  dragging_ = true;
  TSoundHint::SetSuppressed(true);
  // On the thumb, the distance from its leading edge to the pointer is kept, so a press at x 57 on
  // a thumb at x 50 keeps 7. A press on the track keeps none.
  grabOffset_ = onThumb ? std::optional<int>(Along(p) - Along(ThumbRect().topLeft())) : std::nullopt;
  // Clearing the last point makes DragTo act on this press even when it falls where an earlier
  // drag ended.
  lastDrag_.reset();
  DragTo(p);
  update();
}

void TGraphicSlider::DragTo(QPoint point) {
  // A repeated point is skipped only during a thumb drag; a track drag recomputes it.
  if (lastDrag_ == point && grabOffset_) return;
  lastDrag_ = point;
  // An empty result or an unchanged value leaves the slider as it is.
  if (const auto v = ValueAtPosition(Track(), Along(point)); v && *v != value_) SetValue(*v);
}

void TGraphicSlider::mouseMoveEvent(QMouseEvent* event) {
  TGraphicButton::mouseMoveEvent(event);
  if (dragging_) DragTo(event->position().toPoint());
}

void TGraphicSlider::mouseReleaseEvent(QMouseEvent* event) {
  TGraphicButton::mouseReleaseEvent(event);
  // Only a left release ends a drag; releasing other buttons leaves it going.
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  grabOffset_.reset();
  // Sound hints are restored only here, so a drag relies on its left release to turn them back on.
  TSoundHint::SetSuppressed(false);
  update();
}

bool TGraphicSlider::ApplyInterfaceParam(std::string_view name, std::string_view value, std::optional<int> number) {
  // Each name maps to a member pointer, so one loop can assign any of the six position fields.
  static constexpr std::pair<std::string_view, int32_t TGraphicSlider::*> kPlaces[] = {
      {"BEGINOFFSET", &TGraphicSlider::BeginOffset},   {"ENDOFFSET", &TGraphicSlider::EndOffset},
      {"SLIDEBTNLEFT", &TGraphicSlider::SlideBtnLeft}, {"SLIDEBTNTOP", &TGraphicSlider::SlideBtnTop},
      {"RESIMAGELEFT", &TGraphicSlider::ResImageLeft}, {"RESIMAGETOP", &TGraphicSlider::ResImageTop},
  };
  // REVERSED takes a word and no number; any value other than TRUE, in any case, clears it.
  if (name == "REVERSED" && !number) {
    Reversed = Iequals(value, "TRUE");
    update();
    return true;
  }
  for (const auto& [placeName, field] : kPlaces) {
    // Position names need a number. Without one they fall through to the button's own parameters.
    if (number && name == placeName) {
      this->*field = *number;
      update();
      return true;
    }
  }
  return TGraphicButton::ApplyInterfaceParam(name, value, number);
}

}  // namespace lumena
