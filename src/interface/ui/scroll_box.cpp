/*
 * Ties a picture view to a form's two scroll sliders. Place resets the scroll, gives each slider a
 * range equal to how far the picture exceeds the box, and centres the image widget. Each slider's
 * OnChange stores the new offset and calls the redraw callback. PictureAt, ImageAt and Shown then
 * translate by that offset.
 */
#include "interface/ui/scroll_box.h"

#include <QWidget>
#include <algorithm>
#include <utility>

#include "interface/ui/graphic_slider.h"
#include "platform/ui/child_by_name.h"

namespace lumena {

namespace {

// Shown only when the picture's side exceeds the box's, ranging over the
// excess from 0; set without telling OnChange.
void FitScrollSlider(TGraphicSlider& slider, int pictureSide, int boxSide) {
  // OnChange is taken away and put back, so setting the range during Place does not fire the
  // scroll callback.
  const auto change = std::exchange(slider.OnChange, nullptr);
  // e.g. a 900-wide picture in a 600 box gives a range of 0..300; a 500-wide one gives 0..0, and
  // the slider is hidden.
  slider.SetAllValues(0, std::max(pictureSide - boxSide, 0), 0);
  slider.OnChange = change;
  slider.setVisible(pictureSide > boxSide);
}

}  // namespace

ScrollBox::ScrollBox(QWidget& form, QWidget& image, QSize box, std::function<void()> scrolled)
    : image_(image),
      hPos_(*ChildByName<TGraphicSlider>(form, "SliderHPos")),
      vPos_(*ChildByName<TGraphicSlider>(form, "SliderVPos")),
      box_(box) {
  hPos_.OnChange = [this, scrolled] { scroll_.x = hPos_.Value(), scrolled(); };
  vPos_.OnChange = [this, scrolled] { scroll_.y = vPos_.Value(), scrolled(); };
}

void ScrollBox::Place(QSize picture) {
  scroll_ = {};
  FitScrollSlider(hPos_, picture.width(), box_.width());
  FitScrollSlider(vPos_, picture.height(), box_.height());
  const QSize shown = picture.boundedTo(box_);
  // The image is never larger than the box; e.g. a 300x900 picture in a 600x400 box shows 300x400
  // at (150, 0).
  image_.setGeometry({QPoint((box_.width() - shown.width()) / 2, (box_.height() - shown.height()) / 2), shown});
}

Rect ScrollBox::Shown() const {
  // Right and bottom are the offset plus the image widget's size.
  return {scroll_.x, scroll_.y, scroll_.x + image_.width(), scroll_.y + image_.height()};
}

}  // namespace lumena
