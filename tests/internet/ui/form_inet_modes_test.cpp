// The internet menu's postcard button on its own: a work with nothing to
// show is told and keeps the menu open; a work with a shown layer leaves
// the menu and hands its full image on. The services still to come are
// not offered.
#include "internet/ui/form_inet_modes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/interface_context.h"
#include "interface/ui/graphic_button.h"
#include "platform/ui/child_by_name.h"
#include "work/work_desk_test_host.h"

namespace lumena {
namespace {

// An opaque colour, so a pixel of a shown layer can be compared exactly.
constexpr Pixel kGreen{0, 160, 0, 255};

class FormInetModesTest : public ::testing::Test {
 protected:
  // The callback checks that the menu is already hidden when a postcard opens, then keeps the
  // image.
  FormInetModesTest() {
    CurrentInterface().AppFolder = LUMENA_PROGRAM_FOLDER;
    form_.openPostcard = [this](Picture image) {
      EXPECT_FALSE(form_.isVisible()) << "the menu is left before the postcard opens";
      postcards_.push_back(std::move(image));
    };
  }
  // Resets the whole shared interface context, not just the folder, for later tests.
  ~FormInetModesTest() override { CurrentInterface() = InterfaceContext(); }

  // Showing the menu must hold down the main window's internet button. The postcard button's
  // handler is then called directly, without a mouse click.
  void ClickPostcard() {
    form_.show();
    ASSERT_TRUE(internetButton_.Pressed()) << "the main window's button is held while the menu shows";
    ChildByName<TGraphicButton>(form_, "ButtonPostcard")->OnClick();
  }

  testing::DeskFixture fixture_;
  TGraphicButton exit_, internetButton_;
  std::vector<std::string> told_;
  std::vector<Picture> postcards_;
  // The form gets the desk, a callback that records each message key it tells, and the two
  // main-window buttons.
  TFormInetModes form_{
      {fixture_.desk, [this](std::string_view key) { told_.emplace_back(key); }}, exit_, internetButton_};
};

TEST_F(FormInetModesTest, AWorkWithNothingShownIsToldAndTheMenuStays) {
  struct Case {
    const char* what;
    int layers;
    bool hidden;
  };
  // The fixture lives across both cases. The first case adds no layer, and the second adds two
  // hidden ones at x = 100 and x = 150.
  for (const Case& c : {Case{"no layer", 0, false}, Case{"every layer hidden", 2, true}}) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < c.layers; ++i) fixture_.Add(100 + 50 * i, 100, 40, 30, kGreen).SetVisible(!c.hidden);
    told_.clear();
    ClickPostcard();
    EXPECT_EQ(told_, std::vector<std::string>{"MessageWorkIsEmpty"});
    EXPECT_TRUE(postcards_.empty());
    EXPECT_TRUE(form_.isVisible());
  }
}

// Only the 40×30 shown layer counts, so the image is 40×30 and green inside. The hidden layer at x
// = 300 would otherwise widen it.
TEST_F(FormInetModesTest, AShownLayerLeavesTheMenuWithTheWorksFullImage) {
  fixture_.Add(100, 100, 40, 30, kGreen);
  fixture_.Add(300, 100, 20, 20, kGreen).SetVisible(false);
  ClickPostcard();
  EXPECT_TRUE(told_.empty());
  ASSERT_EQ(postcards_.size(), 1u);
  EXPECT_EQ(postcards_[0].Width(), 40) << "a hidden layer adds nothing to the image";
  EXPECT_EQ(postcards_[0].Height(), 30);
  EXPECT_EQ(postcards_[0].At(5, 5), kGreen);
  EXPECT_FALSE(internetButton_.Pressed()) << "closing the menu releases the main window's button";
}

// Five service buttons must be disabled and the postcard button enabled, and the publisher
// messages button must not be visible.
TEST_F(FormInetModesTest, OnlyThePostcardIsOfferedAndTheMessagesButtonIsHidden) {
  form_.show();
  for (const char* name :
       {"ButtonOpenSite", "ButtonDownloadElements", "ButtonDownloadGallery", "ButtonUploadGallery", "ButtonChat"})
    EXPECT_FALSE(ChildByName<QWidget>(form_, name)->isEnabled()) << name;
  EXPECT_TRUE(ChildByName<QWidget>(form_, "ButtonPostcard")->isEnabled());
  EXPECT_FALSE(ChildByName<QWidget>(form_, "ButtonPublisherMessages")->isVisible());
}

}  // namespace
}  // namespace lumena
