/*
 * Tests how a postcard text element is measured, laid out and drawn. LayOutText takes the block
 * the painter measures and builds a box at the text's position, grown by the shadow on the
 * shadow's side or widened to the turned block's square. It also gives the origin where the text
 * starts inside that box. DrawTextElement paints the shadow and then the text into a picture,
 * clipped to it. Names, kept settings and the font list are checked on their own.
 */
#include "output/postcard_text.h"

#include <gtest/gtest.h>

#include "output/fake_text_painter.h"

namespace lumena {
namespace {

using testing::BlockTextPainter;

// The card's fill and the colours the default text and its shadow are expected to paint.
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kGrey{128, 128, 128, 255};

// Builds a text at (100, 50) whose shadow of `shadowSize` falls towards `direction`; every other
// setting keeps its default.
TPostcardText Shadowed(ShadowDirection direction, int shadowSize) {
  TPostcardText text;
  text.text = "abcd";  // 24 x 10 blocks
  text.shadowSize = shadowSize;
  text.shadowDirection = direction;
  text.position = {100, 50};
  return text;
}

TEST(PostcardText, TheBoxTakesTheShadowOnItsSide) {
  struct Case {
    ShadowDirection direction;
    int width, height;
    double originX, originY;
  };
  // Each row gives the box's size past (100, 50) and where the text starts in it. A shadow of 3
  // adds 3 along each axis it points on, and the text moves in by 3 when the shadow points up or
  // left. For example, UpLeft gives 27 x 13 with the origin at (3, 3).
  const Case cases[] = {
      {ShadowDirection::Up, 24, 13, 0, 3},       {ShadowDirection::UpLeft, 27, 13, 3, 3},
      {ShadowDirection::UpRight, 27, 13, 0, 3},  {ShadowDirection::Down, 24, 13, 0, 0},
      {ShadowDirection::DownLeft, 27, 13, 3, 0}, {ShadowDirection::DownRight, 27, 13, 0, 0},
      {ShadowDirection::Left, 27, 10, 3, 0},     {ShadowDirection::Right, 27, 10, 0, 0},
  };
  const BlockTextPainter painter;
  for (const Case& c : cases) {
    const TPostcardText text = Shadowed(c.direction, 3);
    const TextLayout layout = LayOutText(text, painter.Measure(text));
    SCOPED_TRACE(static_cast<int>(c.direction));
    EXPECT_EQ(layout.box, (Rect{100, 50, 100 + c.width, 50 + c.height}));
    EXPECT_EQ(layout.origin, (PointF{c.originX, c.originY}));
  }
}

TEST(PostcardText, LinesStackAndATurnedTextTakesItsSquare) {
  const BlockTextPainter painter;
  TPostcardText lines = Shadowed(ShadowDirection::DownRight, 2);
  lines.text = "ab\nabcde\r\nc";
  // The longest line, abcde, is 5 blocks of 6, so 30 wide. The three lines of 10 make 30 high,
  // since \r\n counts as one break. The shadow of 2 then makes 32 x 32.
  EXPECT_EQ(LayOutText(lines, painter.Measure(lines)).box, (Rect{100, 50, 132, 82}));
  TPostcardText turned = Shadowed(ShadowDirection::UpLeft, 2);
  turned.rotation = 30;
  // The diagonal of 24 x 10 is 26; the block sits in the square's middle.
  const TextLayout layout = LayOutText(turned, painter.Measure(turned));
  // The square of 26 plus the shadow of 2 gives 28. The origin is 2 for the up-left shadow plus
  // half the spare room: (26 - 24) / 2 = 1 across and (26 - 10) / 2 = 8 down.
  EXPECT_EQ(layout.box, (Rect{100, 50, 128, 78}));
  EXPECT_EQ(layout.origin, (PointF{3, 10}));
}

TEST(PostcardText, TheShadowIsDrawnBehindTheTextInsideTheBox) {
  const BlockTextPainter painter;
  for (const ShadowDirection direction : {ShadowDirection::Up, ShadowDirection::DownRight, ShadowDirection::Left}) {
    Picture card(200, 100);
    for (Pixel& p : card.Pixels()) p = kWhite;
    const TPostcardText text = Shadowed(direction, 3);
    DrawTextElement(text, painter, card);
    const TextLayout layout = LayOutText(text, painter.Measure(text));
    // The text's top-left on the card is its position plus the origin the layout gives inside the
    // box.
    const int left = 100 + static_cast<int>(layout.origin.x), top = 50 + static_cast<int>(layout.origin.y);
    const Point step = ShadowOffset(direction);
    SCOPED_TRACE(static_cast<int>(direction));
    EXPECT_EQ(card.At(left, top), kBlack);
    // (23, 9) is the far corner of the 24 x 10 text, so both ends of the block are painted over
    // the shadow.
    EXPECT_EQ(card.At(left + 23, top + 9), kBlack);
    // The last copy, two steps along, shows beyond the text and is not cut.
    const int shadowX = step.x < 0 ? left - 2 : step.x > 0 ? left + 25 : left;
    const int shadowY = step.y < 0 ? top - 2 : step.y > 0 ? top + 11 : top;
    // The checked pixel lies outside the text on the shadow's side, so only the shadow can make it
    // grey.
    EXPECT_EQ(card.At(shadowX, shadowY), kGrey) << shadowX << "," << shadowY;
  }
}

TEST(PostcardText, ATextPastTheCardIsClipped) {
  const BlockTextPainter painter;
  Picture card(120, 60);
  for (Pixel& p : card.Pixels()) p = kWhite;
  // A shadow of 16 and two long lines make a block that runs far past the 120 x 60 card from (100,
  // 50).
  TPostcardText text = Shadowed(ShadowDirection::DownRight, 16);
  text.text = "a long line\nanother";
  DrawTextElement(text, painter, card);
  // The card's far corner is still painted, so the part on the card is drawn rather than the whole
  // text being skipped.
  EXPECT_EQ(card.At(119, 59), kBlack);
  text.position = {-30, -5};
  DrawTextElement(text, painter, card);
  // With a negative position, the part that still lies on the card is drawn.
  EXPECT_EQ(card.At(0, 0), kBlack);
  text.position = {500, 500};
  const Picture before = card;
  DrawTextElement(text, painter, card);
  // A text wholly off the card changes no pixel.
  EXPECT_TRUE(card == before);
}

TEST(PostcardText, NamesAndKeptSettings) {
  TPostcardText text;
  text.text = "Greetings\nfrom here";
  text.rotation = 45;
  text.shadowSize = 40;
  // A name is the first line, with "..." added when more lines follow.
  EXPECT_EQ(TextElementName(text), "Greetings...");
  const TPostcardText kept = NormalizedText(text);
  EXPECT_EQ(kept.rotation, 0);
  // Normalizing turns a text of several lines back to 0 degrees and limits the shadow to 16.
  EXPECT_EQ(kept.shadowSize, 16);
  text.text = "One line";
  text.rotation = -200;
  EXPECT_EQ(TextElementName(text), "One line");
  // A single line keeps its turn, limited to -180.
  EXPECT_EQ(NormalizedText(text).rotation, -180);
}

TEST(PostcardText, TheFontListDropsARepeatIgnoringCaseAndIsSorted) {
  const std::vector<std::string> families{"Serif", "serif", "Mono", "Zapf", "mono", "Default"};
  // The entries come out sorted ignoring case, with Mono and mono keeping the order they were
  // given in.
  EXPECT_EQ(FontListEntries(families),
            (std::vector<std::string>{"Default", "Default", "Mono", "mono", "Serif", "Zapf"}));
}

}  // namespace
}  // namespace lumena
