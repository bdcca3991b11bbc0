// The bald-head window on its own: the picture in its scroll box, the mode
// buttons, rubbing and fitting with the mouse, and what OK and Cancel give;
// and the main window's button around it.
#include "portrait/ui/form_bald_head.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "interface/ui/caption_bar.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/graphic_slider.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"
#include "portrait/bald_head_window_layout.h"
#include "work/undo.h"
#include "work/work_desk_test_host.h"

namespace lumena {
namespace {

constexpr Pixel kSkin{110, 140, 190, 255};

Picture Filled(int w, int h, Pixel colour) {
  Picture p(w, h);
  std::ranges::fill(p.Pixels(), colour);
  return p;
}

// Without a program folder the skins are missing: their error boxes are
// answered at once.
class QuietBoxesTest : public ::testing::Test {
 protected:
  QuietBoxesTest() {
    SetBoxHandler([](BoxKind, const std::string&) { return 7; });
  }
  ~QuietBoxesTest() override { SetBoxHandler(nullptr); }
};

// A 200 x 260 portrait with its left eye at (60, 170): the standard dome's
// box is (13, 20) to (203, 240), its base line at y = 130.
class FormBaldHeadTest : public QuietBoxesTest {
 protected:
  FormBaldHeadTest() { form_.show(); }

  QWidget& Control(const char* name) { return *ChildByName<QWidget>(form_, name); }
  bool Shown(const char* name) { return Control(name).isVisibleTo(&form_); }
  QWidget& Image() { return Control("Image"); }
  // A button without its skin's cells has no face to click: its handler
  // runs as a click would run it.
  void Click(const char* name) { ChildByName<TGraphicButton>(form_, name)->OnClick(); }
  // A mouse event on the picture; `held` are the buttons down during it.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, Image().mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&Image(), &event);
  }
  void Drag(QPoint from, QPoint to, Qt::MouseButton button) {
    Mouse(QEvent::MouseButtonPress, from, button, button);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, button);
    Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
  }

  std::vector<int> cursorsAsked_;
  TGraphicButton exit_;
  Picture portrait_ = Filled(200, 260, kSkin);
  TFormBaldHead form_{portrait_, {60, 170}, exit_, [this](int number) {
                        cursorsAsked_.push_back(number);
                        return QCursor(Qt::CrossCursor);
                      }};
};

TEST_F(FormBaldHeadTest, ASmallPictureIsCentredWithoutScrollSliders) {
  EXPECT_EQ(Image().geometry(), QRect((kBaldHeadBoxWidth - 200) / 2, (kBaldHeadBoxHeight - 260) / 2, 200, 260));
  EXPECT_FALSE(Shown("SliderHPos"));
  EXPECT_FALSE(Shown("SliderVPos"));
  EXPECT_EQ(form_.Shown(), portrait_);
}

using FormBaldHeadScrollTest = QuietBoxesTest;

TEST_F(FormBaldHeadScrollTest, ALargePictureScrollsBothWays) {
  TGraphicButton exit;
  TFormBaldHead form(Filled(890, 984, kSkin), {401, 492}, exit, nullptr);
  form.show();
  auto* h = ChildByName<TGraphicSlider>(form, "SliderHPos");
  auto* v = ChildByName<TGraphicSlider>(form, "SliderVPos");
  EXPECT_TRUE(h->isVisibleTo(&form));
  EXPECT_TRUE(v->isVisibleTo(&form));
  EXPECT_EQ(h->Max(), 890 - kBaldHeadBoxWidth);
  EXPECT_EQ(v->Max(), 984 - kBaldHeadBoxHeight);
  EXPECT_EQ(ChildByName<QWidget>(form, "Image")->geometry(), QRect(0, 0, kBaldHeadBoxWidth, kBaldHeadBoxHeight));
  v->SetValue(300);
  EXPECT_EQ(form.PicturePoint({10, 20}), (Point{10, 320}));
}

TEST_F(FormBaldHeadTest, OpensInTheEraserModeAndTheModeButtonsSwap) {
  EXPECT_TRUE(Shown("ButtonEraserMode"));
  EXPECT_FALSE(Shown("ButtonBaldHeadMode"));
  EXPECT_TRUE(Shown("SliderEraserSize"));
  EXPECT_FALSE(Shown("ButtonFillBlank"));
  EXPECT_FALSE(Shown("ButtonOk"));
  EXPECT_TRUE(Shown("ButtonCancel"));
  EXPECT_EQ(ChildByName<TGraphicSlider>(form_, "SliderEraserSize")->Value(), 20);
  EXPECT_EQ(Image().cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(cursorsAsked_.back(), 102) << "the eraser's cursor";

  Click("ButtonEraserMode");
  EXPECT_TRUE(form_.Edit().BaldHeadMode());
  EXPECT_FALSE(Shown("ButtonEraserMode"));
  EXPECT_TRUE(Shown("ButtonBaldHeadMode"));
  EXPECT_FALSE(Shown("SliderEraserSize"));
  EXPECT_TRUE(Shown("ButtonFillBlank"));
  EXPECT_FALSE(Shown("ButtonOk")) << "only a fill offers OK";
  EXPECT_EQ(form_.Shown().At(108, 130), kOpaqueBlack) << "the dome's base line is drawn";

  Click("ButtonFillBlank");
  EXPECT_TRUE(Shown("ButtonOk"));
  Click("ButtonBaldHeadMode");
  EXPECT_FALSE(form_.Edit().BaldHeadMode());
  EXPECT_TRUE(Shown("ButtonEraserMode"));
  EXPECT_FALSE(Shown("ButtonOk"));
  EXPECT_EQ(form_.Shown(), portrait_) << "the erase view again";
}

TEST_F(FormBaldHeadTest, TheMouseRubsADiscAndTheRightButtonBringsItBack) {
  Drag({100, 60}, {100, 81}, Qt::LeftButton);
  EXPECT_EQ(form_.Edit().EraseView().At(100, 101).a, 0) << "20 below the move's end";
  EXPECT_EQ(form_.Edit().EraseView().At(100, 102).a, 255);
  EXPECT_EQ(form_.Edit().EraseView().At(100, 60).a, 0) << "the trail from the press";
  EXPECT_EQ(form_.Edit().EraseView().At(100, 46).a, 255) << "21 above the first disc, half a radius on";
  EXPECT_EQ(form_.Shown().At(100, 80), kOpaqueWhite);
  Drag({100, 60}, {100, 81}, Qt::RightButton);
  EXPECT_EQ(form_.Edit().EraseView(), portrait_);
  EXPECT_EQ(form_.Shown().At(100, 80), kSkin);
}

TEST_F(FormBaldHeadTest, TheDomesTopIsDraggedAndTheCursorTellsTheWay) {
  Click("ButtonEraserMode");
  Mouse(QEvent::MouseMove, {108, 21}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(Image().cursor().shape(), Qt::SplitVCursor);
  Mouse(QEvent::MouseMove, {108, 100}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(Image().cursor().shape(), Qt::DragMoveCursor);
  Mouse(QEvent::MouseMove, {5, 250}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(Image().cursor().shape(), Qt::ArrowCursor);
  Drag({108, 21}, {108, 60}, Qt::LeftButton);
  EXPECT_EQ(form_.Edit().GetDome().p1.y, 60);
  EXPECT_EQ(form_.Shown().At(60, 60), (Pixel{192, 192, 192, 255})) << "the box's top drawn where it went";
}

TEST_F(FormBaldHeadTest, OkGivesTheFilledPictureAndCancelNothing) {
  Drag({100, 60}, {100, 70}, Qt::LeftButton);    // in the dome: filled with skin
  Drag({100, 200}, {100, 210}, Qt::LeftButton);  // below its base line: comes back
  Click("ButtonEraserMode");
  Click("ButtonFillBlank");
  Click("ButtonOk");
  EXPECT_FALSE(form_.isVisible());
  EXPECT_EQ(form_.ModalResult(), TFormBaldHead::kModalOk);
  EXPECT_EQ(form_.TakeResult(), portrait_);

  TGraphicButton exit;
  TFormBaldHead cancelled(portrait_, {60, 170}, exit, nullptr);
  cancelled.show();
  cancelled.ButtonCancelClick();
  EXPECT_FALSE(cancelled.isVisible());
  EXPECT_EQ(cancelled.ModalResult(), TFormBaldHead::kModalCancel);
  EXPECT_TRUE(cancelled.TakeResult().Empty());
}

// The main window's button: the message without a portrait; with one, the
// window's OK lays the result on the work with an undo record.
class BaldHeadButtonTest : public QuietBoxesTest {
 protected:
  BaldHeadServices Services() {
    return {desk_.desk, anchors_, [this](std::string_view key) { told_.emplace_back(key); }, nullptr};
  }
  testing::DeskFixture desk_;
  PlacementAnchors anchors_;
  TGraphicButton exit_;
  std::vector<std::string> told_;
};

TEST_F(BaldHeadButtonTest, WithoutAPortraitOnlyTheMessageIsShown) {
  ButtonBaldHeadClick(Services(), exit_);
  EXPECT_EQ(told_, std::vector<std::string>{"MessagePortraitIsEmpty"});
  desk_.Add(420, 470, 40, 30, kSkin);
  ButtonBaldHeadClick(Services(), exit_);
  EXPECT_EQ(told_.size(), 2u) << "a layer that is not the portrait does not count";
}

TEST_F(BaldHeadButtonTest, OkReplacesThePortraitsPicture) {
  TLayer& portrait = desk_.Add(300, 300, 200, 260, kSkin);
  desk_.desk.SetPortraitLayer(&portrait);
  // The window runs modally: the user's clicks come from the event loop.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* form = qobject_cast<TFormBaldHead*>(w); form && form->isVisible()) {
        form->ButtonEraserModeClick();
        form->ButtonFillBlankClick();
        form->ButtonOkClick();
      }
  });
  ButtonBaldHeadClick(Services(), exit_);
  EXPECT_TRUE(told_.empty());
  ASSERT_EQ(portrait.UndoList().Size(), 1u);
  EXPECT_EQ(portrait.UndoList().Newest().Kind, UndoKind::BaldHead);
  EXPECT_EQ(portrait.TransformMode(), kModeBald);
  EXPECT_EQ(portrait.WorkPicture(), Filled(200, 260, kSkin));
}

}  // namespace
}  // namespace lumena
