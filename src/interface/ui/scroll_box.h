#pragma once
// A picture in a box of a skinned window: larger than the box it scrolls
// with the window's "SliderHPos" and "SliderVPos", smaller it is centred.
#include <QPoint>
#include <QSize>
#include <functional>

#include "images/rect.h"

class QWidget;

namespace lumena {

class TGraphicSlider;

class ScrollBox {
 public:
  // `image` shows the picture inside the box; `scrolled` shows it again
  // after a slider moved.
  ScrollBox(QWidget& form, QWidget& image, QSize box, std::function<void()> scrolled);
  // The sliders call back into this box.
  ScrollBox(const ScrollBox&) = delete;
  ScrollBox& operator=(const ScrollBox&) = delete;

  // Fits the sliders and the image to a picture of this size, scrolled to
  // its corner.
  void Place(QSize picture);
  // The picture's point under a point of the image.
  Point PictureAt(QPoint p) const { return {p.x() + scroll_.x, p.y() + scroll_.y}; }
  // The image's point over a point of the picture.
  QPoint ImageAt(Point p) const { return {p.x - scroll_.x, p.y - scroll_.y}; }
  // The part of the picture the image shows.
  Rect Shown() const;

 private:
  QWidget& image_;
  TGraphicSlider& hPos_;
  TGraphicSlider& vPos_;
  QSize box_;
  Point scroll_;
};

}  // namespace lumena
