// A picture in a scroll box: centred when smaller than the box, scrolled by
// the sliders over its excess when larger.
#include "interface/ui/scroll_box.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "interface/ui/graphic_slider.h"

namespace lumena {
namespace {

// The box measures 478×480. The two sliders are children of the form, and redraws_ counts each
// call of the scroll callback.
class ScrollBoxTest : public ::testing::Test {
 protected:
  QWidget form_;
  QWidget image_{&form_};
  TGraphicSlider hPos_{&form_, "SliderHPos"};
  TGraphicSlider vPos_{&form_, "SliderVPos"};
  int redraws_ = 0;
  ScrollBox box_{form_, image_, QSize(478, 480), [this] { ++redraws_; }};
};

TEST_F(ScrollBoxTest, PlacesThePictureAsItsSizeAsks) {
  struct Case {
    QSize picture;
    QRect image;
    bool hShown, vShown;
    int hMax, vMax;
  };
  // Smaller pictures are centred. For 100×80: x = (478−100)/2 = 189 and y = (480−80)/2 = 200. A
  // slider shows only on an axis where the picture is larger, and its maximum is the excess:
  // 890−478 = 412 and 984−480 = 504. An exact fit shows no slider.
  const Case cases[] = {
      {{100, 80}, {189, 200, 100, 80}, false, false, 0, 0},
      {{890, 984}, {0, 0, 478, 480}, true, true, 412, 504},
      {{890, 300}, {0, 90, 478, 300}, true, false, 412, 0},
      {{478, 480}, {0, 0, 478, 480}, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    box_.Place(c.picture);
    EXPECT_EQ(image_.geometry(), c.image) << c.picture.width() << "x" << c.picture.height();
    EXPECT_EQ(!hPos_.isHidden(), c.hShown);
    EXPECT_EQ(!vPos_.isHidden(), c.vShown);
    EXPECT_EQ(hPos_.Max(), c.hMax);
    EXPECT_EQ(vPos_.Max(), c.vMax);
  }
  EXPECT_EQ(redraws_, 0) << "placing is not a scroll";
}

// Each slider change calls the redraw callback once. Picture points are image points plus the
// offsets, and Shown gives the visible corners (300,500) to (300+478, 500+480). Placing the
// picture again resets both offsets to zero.
TEST_F(ScrollBoxTest, TheSlidersShiftThePicturePointsAndAPlaceScrollsBack) {
  box_.Place({890, 984});
  hPos_.SetValue(300);
  vPos_.SetValue(500);
  EXPECT_EQ(redraws_, 2);
  EXPECT_EQ(box_.PictureAt({10, 20}), (Point{310, 520}));
  EXPECT_EQ(box_.ImageAt({310, 520}), QPoint(10, 20));
  EXPECT_EQ(box_.Shown(), (Rect{300, 500, 778, 980}));
  box_.Place({890, 984});
  EXPECT_EQ(box_.PictureAt({10, 20}), (Point{10, 20}));
  EXPECT_EQ(hPos_.Value(), 0);
}

}  // namespace
}  // namespace lumena
