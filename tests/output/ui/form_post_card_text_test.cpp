// The postcard text window on its own: the settings it starts with and
// gives back, the angle kept as the slider's negation, and a second line
// taking the angle back to 0.
#include "output/ui/form_post_card_text.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTimer>

#include "interface/interface_context.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/graphic_slider.h"
#include "platform/ui/child_by_name.h"

namespace lumena {
namespace {

// Each test builds the text window with its exit button and no services, and the interface context
// is reset afterwards.
class FormPostCardTextTest : public ::testing::Test {
 protected:
  FormPostCardTextTest() { CurrentInterface().AppFolder = LUMENA_PROGRAM_FOLDER; }
  ~FormPostCardTextTest() override { CurrentInterface() = InterfaceContext(); }

  // Runs the window over `start`, does `act` while it shows, then OK.
  std::optional<TPostcardText> EditWith(const TPostcardText& start, std::function<void()> act) {
    // The zero-delay timer fires only once Edit is running its event loop. So `act` works on the
    // shown window, and the OK click ends Edit with the settings.
    QTimer::singleShot(0, &form_, [this, act = std::move(act)] {
      act();
      ChildByName<TGraphicButton>(form_, "ButtonOK")->OnClick();
    });
    return form_.Edit(start);
  }
  TGraphicSlider& Slider(const char* name) { return *ChildByName<TGraphicSlider>(form_, name); }
  QPlainTextEdit& Memo() { return *ChildByName<QPlainTextEdit>(form_, "MemoText"); }

  TGraphicButton exit_;
  TFormPostCardText form_{exit_, {}};
};

TEST_F(FormPostCardTextTest, ANewTextStartsWithTheDefaultsAndOKGivesWhatWasTyped) {
  const auto text = EditWith({}, [this] {
    // A fresh text shows size 24 on a slider starting at 6, a shadow slider capped at
    // kMaxShadowSize and a turn slider starting at -180.
    EXPECT_EQ(Slider("SliderTextSize").Value(), 24);
    EXPECT_EQ(Slider("SliderTextSize").Min(), 6);
    EXPECT_EQ(Slider("SliderShadowSize").Max(), kMaxShadowSize);
    EXPECT_EQ(Slider("SliderTextRotation").Min(), -180);
    Memo().setPlainText("Hello");
  });
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "Hello");
  // What was not touched comes back as the defaults: black text, a grey shadow towards the lower
  // right and normal style.
  EXPECT_EQ(text->fontName, kDefaultFontName);
  EXPECT_EQ(text->color, ColorValue(0, 0, 0));
  EXPECT_EQ(text->shadowColor, ColorValue(128, 128, 128));
  EXPECT_EQ(text->shadowDirection, ShadowDirection::DownRight);
  EXPECT_EQ(text->style, TextStyle::Normal);
}

TEST_F(FormPostCardTextTest, TheAngleIsTheSlidersNegationAndASecondLineTakesItBackToZero) {
  TPostcardText start;
  start.text = "One line";
  start.rotation = 30;
  start.position = {40, 50};
  // The slider shows the negated angle, -30 for a turn of 30, and OK gives 30 back.
  const auto kept = EditWith(start, [this] { EXPECT_EQ(Slider("SliderTextRotation").Value(), -30); });
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->rotation, 30);
  EXPECT_EQ(kept->position, (Point{40, 50})) << "editing keeps the element where it is";

  const auto unturned = EditWith(start, [this] {
    // A second line sets the turn slider to 0 at once, and the slider refuses any other value
    // while the text has two lines.
    Memo().setPlainText("One line\nand another");
    EXPECT_EQ(Slider("SliderTextRotation").Value(), 0);
    Slider("SliderTextRotation").SetValue(45);
    EXPECT_EQ(Slider("SliderTextRotation").Value(), 0) << "two lines cannot be turned";
  });
  ASSERT_TRUE(unturned);
  EXPECT_EQ(unturned->rotation, 0);
}

TEST_F(FormPostCardTextTest, CancelGivesNothing) {
  // Cancel ends Edit with an empty result.
  QTimer::singleShot(0, &form_, [this] { ChildByName<TGraphicButton>(form_, "ButtonCancel")->OnClick(); });
  EXPECT_FALSE(form_.Edit({}));
}

}  // namespace
}  // namespace lumena
