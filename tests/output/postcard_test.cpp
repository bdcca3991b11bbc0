/*
 * Tests TPostcard, the editable card holding an ordered list of elements: the background at 0, the
 * work image at 1, then any texts, drawn in list order. The tests drive it as a form would,
 * through AddText, Select, SwapElements and the MousePress, MouseMove, MouseRelease sequence. They
 * read back the frame, text positions, the CardChanged flag and the drawn card. BlockTextPainter
 * makes text boxes 6 px per character and 10 px per line, so drawn text lands on predictable
 * pixels.
 */
#include "output/postcard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "output/fake_text_painter.h"

namespace lumena {
namespace {

using testing::BlockTextPainter;

constexpr Pixel kRedPixel{0, 0, 255, 255};
// These are the indexes of the two elements every card opens with.
constexpr size_t kBackground = 0, kImage = 1;

Picture Plain(int width, int height, Pixel colour) {
  Picture picture(width, height);
  for (Pixel& p : picture.Pixels()) p = colour;
  return picture;
}

TPostcardText Text(std::string_view value) {
  TPostcardText text;
  text.text = value;
  return text;
}

class PostcardTest : public ::testing::Test {
 protected:
  const BlockTextPainter painter_;
  // A red 200 x 100 image: P0 (141, 190) to P4 (341, 290).
  TPostcard card_ = *TPostcard::TryOpen(Plain(200, 100, kRedPixel), painter_);
};

TEST(PostcardOpen, AnEmptyWorkImageIsRefused) {
  const BlockTextPainter painter;
  // Both a default picture and one of zero width count as empty.
  EXPECT_FALSE(TPostcard::TryOpen(Picture(), painter));
  EXPECT_FALSE(TPostcard::TryOpen(Picture(0, 10), painter));
}

TEST_F(PostcardTest, OpensWithBackgroundAndImageTheImageSelectedUnchanged) {
  EXPECT_EQ(card_.ElementNames("Background", "Image"), (std::vector<std::string>{"Background", "Image"}));
  EXPECT_EQ(card_.Selected(), kImage);
  EXPECT_FALSE(card_.CardChanged());
  EXPECT_FALSE(card_.MustConfirmExit());
  const Picture card = card_.DrawnCard(CardOutline::Hidden);
  // The default white background shows just outside the image, which covers x 141 to 340 and y 190
  // to 289.
  EXPECT_EQ(card.At(140, 240), kOpaqueWhite);
  EXPECT_EQ(card.At(141, 240), kRedPixel);
  EXPECT_EQ(card.At(340, 289), kRedPixel);
  EXPECT_EQ(card.At(341, 289), kOpaqueWhite);
}

TEST_F(PostcardTest, DeleteRemovesOnlyTextsAndSelectsTheLast) {
  ASSERT_TRUE(card_.AddText(Text("first")));
  ASSERT_TRUE(card_.AddText(Text("second\nline")));
  card_.MarkSaved();
  for (const size_t kept : {kBackground, kImage}) {
    card_.Select(kept);
    // The background and the image cannot be deleted, and the refusal leaves the card unchanged.
    EXPECT_FALSE(card_.DeleteSelected());
    EXPECT_EQ(card_.ElementCount(), 4u);
    EXPECT_FALSE(card_.CardChanged());
  }
  card_.Select(2);
  EXPECT_TRUE(card_.DeleteSelected());
  // Deleting "first" at index 2 of 4 leaves "second\nline" at 2, named by its first line and
  // "...". Being the last element, it stays selected.
  EXPECT_EQ(card_.ElementNames("B", "I"), (std::vector<std::string>{"B", "I", "second..."}));
  EXPECT_EQ(card_.Selected(), 2u);
  EXPECT_TRUE(card_.CardChanged());
}

TEST_F(PostcardTest, AddingAppendsAndSelectsANonEmptyText) {
  EXPECT_FALSE(card_.AddText(Text("")));
  EXPECT_FALSE(card_.CardChanged());
  TPostcardText two = Text("two\nlines");
  two.rotation = 90;
  EXPECT_TRUE(card_.AddText(two));
  EXPECT_EQ(card_.Selected(), 2u);
  // AddText drops the rotation it was given.
  EXPECT_EQ(card_.TextAt(2).rotation, 0);
  card_.ReplaceText(2, Text("other"));
  EXPECT_EQ(card_.TextAt(2).text, "other");
  // Only text elements can be replaced.
  EXPECT_THROW(card_.ReplaceText(kImage, Text("x")), std::invalid_argument);
}

TEST_F(PostcardTest, SwappingByDragChangesTheDrawingOrderAndKeepsTheSelection) {
  TPostcardText text = Text("abcdefghij");  // 60 x 10 over the image's top-left
  text.position = {150, 200};
  card_.AddText(text);
  card_.Select(kImage);
  // The text is drawn over the red image, in black.
  EXPECT_EQ(card_.DrawnCard(CardOutline::Hidden).At(155, 205), kOpaqueBlack);
  card_.SwapElements(kImage, 2);
  EXPECT_EQ(card_.KindAt(2), CardElementKind::Image);
  // The selection follows the image to its new index.
  EXPECT_EQ(card_.Selected(), 2u);
  EXPECT_EQ(card_.DrawnCard(CardOutline::Hidden).At(155, 205), kRedPixel);
  // The background moved above everything covers it all.
  card_.SwapElements(kBackground, 2);
  // Drawn last, the white background covers both the image and the text.
  EXPECT_EQ(card_.DrawnCard(CardOutline::Hidden).At(155, 205), kOpaqueWhite);
}

TEST_F(PostcardTest, EveryChangeSetsCardChangedAndASaveClearsIt) {
  struct Step {
    const char* name;
    std::function<void(TPostcard&)> change;
  };
  const Step steps[] = {
      {"add", [](TPostcard& c) { c.AddText(Text("x")); }},
      {"swap", [](TPostcard& c) { c.SwapElements(0, 1); }},
      {"background", [](TPostcard& c) { c.SetBackground({}); }},
      {"move",
       [](TPostcard& c) {
         // Pressing inside the image moves the frame.
         c.MousePress({200, 240}), c.MouseMove({210, 240}), c.MouseRelease();
       }},
      {"corner",
       [](TPostcard& c) {
         // Pressing on P4 drags that corner.
         c.MousePress({341, 290}), c.MouseMove({361, 300}), c.MouseRelease();
       }},
      {"rotate",
       [](TPostcard& c) {
         // Pressing outside the frame turns it.
         c.MousePress({400, 400}), c.MouseMove({400, 403}), c.MouseRelease();
       }},
  };
  for (const Step& step : steps) {
    // Each step gets a fresh card, so its change is the only one.
    TPostcard card = *TPostcard::TryOpen(Plain(200, 100, kRedPixel), painter_);
    step.change(card);
    EXPECT_TRUE(card.CardChanged()) << step.name;
    EXPECT_TRUE(card.MustConfirmExit()) << step.name;
    card.MarkSaved();
    EXPECT_FALSE(card.MustConfirmExit()) << step.name;
  }
  // A refused drag changes nothing.
  card_.MousePress({341, 290});
  // Dragging P4 back over the image to (240, 238) is refused and returns false; the release after
  // it must not mark a change either.
  EXPECT_FALSE(card_.MouseMove({240, 238}));
  card_.MouseRelease();
  EXPECT_FALSE(card_.CardChanged());
}

TEST_F(PostcardTest, ARefusedHandleMoveReturnsToTheLastAcceptedFrame) {
  card_.MousePress({341, 290});
  EXPECT_TRUE(card_.MouseMove({441, 340}));
  const FramePoints accepted = card_.Frame();
  // A refused move leaves the frame at the last accepted one, here the 300 x 150 frame from the
  // first move.
  EXPECT_FALSE(card_.MouseMove({150, 190}));
  EXPECT_EQ(card_.Frame(), accepted);
  card_.MouseRelease();
  EXPECT_EQ(card_.Frame()[4], (PointF{441, 340}));
}

TEST_F(PostcardTest, TurningBackAndForthComesBackWithoutDrift) {
  const FramePoints start = card_.Frame();
  const double step = 5 * std::numbers::pi / 180;
  // Right of the centre, the mouse down turns clockwise: P2 goes down.
  card_.MousePress({450, 240});
  card_.MouseMove({450, 300});  // one move turns 5 degrees at most
  // P2 starts at (100, -50) from the centre (241, 240); turned 5 degrees clockwise on screen, its
  // y becomes 240 + 100 sin 5° - 50 cos 5°.
  EXPECT_NEAR(card_.Frame()[2].y, 240 + 100 * std::sin(step) - 50 * std::cos(step), 1e-9);
  // The mouse alternates between two places for 200 moves to show that no drift piles up.
  for (int i = 0; i < 200; ++i) card_.MouseMove({450, 300.0 + (i % 2 == 0 ? 3.7 : 0)});
  card_.MouseMove({450, 295});
  card_.MouseRelease();
  // 60 degrees in a dozen drags, then back in a dozen more.
  for (const double dy : {5.0, -5.0}) {
    for (int i = 0; i < 12; ++i) {
      card_.MousePress({450, 240});
      card_.MouseMove({450, 240 + dy});
      card_.MouseRelease();
    }
  }
  // Every point of the frame must end within 1e-9 of the opening frame.
  for (size_t i = 0; i < start.size(); ++i) {
    EXPECT_NEAR(card_.Frame()[i].x, start[i].x, 1e-9) << i;
    EXPECT_NEAR(card_.Frame()[i].y, start[i].y, 1e-9) << i;
  }
}

TEST_F(PostcardTest, TheMouseMovesTheSelectedText) {
  card_.AddText(Text("hello"));
  card_.MarkSaved();
  // With a text selected, the hand shows even at (5, 5), outside the image.
  EXPECT_EQ(card_.CursorAt({5, 5}), CardCursor::HandFlat);
  card_.MousePress({10, 10});
  EXPECT_TRUE(card_.MouseMove({30, 25}));
  EXPECT_TRUE(card_.MouseMove({31.6, 26}));
  card_.MouseRelease();
  // The offset (21.6, 16) from the press is rounded, taking the text from (0, 0) to (22, 16).
  EXPECT_EQ(card_.TextAt(2).position, (Point{22, 16}));
  EXPECT_TRUE(card_.CardChanged());
  // 20 pixels of its 30 x 10 box stay on the card.
  card_.MousePress({100, 100});
  card_.MouseMove({-900, 2000});
  card_.MouseRelease();
  // Across, 20 of its 30 columns stay, so x = -10; down, its whole 10-pixel height stays, so y =
  // 481 - 10 = 471.
  EXPECT_EQ(card_.TextAt(2).position, (Point{-10, 471}));
  card_.MousePress({100, 100});
  card_.MouseMove({2000, -900});
  // The position is held on the card during the drag, before the release: 482 - 20 = 462.
  EXPECT_EQ(card_.TextAt(2).position, (Point{462, 0}));
  card_.MouseRelease();
  card_.Select(kBackground);
  EXPECT_EQ(card_.CursorAt({5, 5}), CardCursor::Arrow);
  card_.MousePress({10, 10});
  // With the background selected, the mouse moves nothing.
  EXPECT_FALSE(card_.MouseMove({30, 30}));
}

TEST_F(PostcardTest, TheOutlineOnlyWhenTheImageIsSelectedAndShown) {
  const Picture hidden = card_.DrawnCard(CardOutline::Hidden);
  const Picture shown = card_.DrawnCard(CardOutline::Shown);
  EXPECT_FALSE(shown == hidden);
  // A handle square at P4, a dash on the top side.
  EXPECT_EQ(shown.At(343, 292), kOpaqueBlack);
  // The pixel at P4 itself stays white within the handle square, while the square's edge at (343,
  // 292) is black.
  EXPECT_EQ(shown.At(341, 290), kOpaqueWhite);
  EXPECT_EQ(shown.At(160, 190), kOpaqueBlack);
  card_.Select(kBackground);
  // Selecting the background drops the outline even when it is asked to be shown.
  EXPECT_TRUE(card_.DrawnCard(CardOutline::Shown) == hidden);
}

TEST_F(PostcardTest, TheCardIsAlwaysOpaque) {
  Picture half = Plain(600, 600, {0, 0, 255, 100});
  TPostcard card = *TPostcard::TryOpen(std::move(half), painter_);
  const Picture drawn = card.DrawnCard(CardOutline::Shown);
  // Drawn over the opaque background, every pixel comes out opaque, even from an image with alpha
  // 100.
  for (const Pixel& p : drawn.Pixels()) ASSERT_EQ(p.a, 255);
}

}  // namespace
}  // namespace lumena
