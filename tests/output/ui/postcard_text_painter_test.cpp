/*
 * Checks the Qt text painter against pictures pre-filled with opaque white. Measure reports the
 * widest line and the line height, Draw inks the lines from a given origin in a given colour, and
 * LayOutText supplies the box and origin for turned text. Inked finds the bounds of every pixel
 * that is no longer exactly white, so anti-aliased edges count as drawn. A last test checks the
 * font names offered for postcards.
 */
#include "output/ui/postcard_text_painter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text.h"

namespace lumena {
namespace {

constexpr Pixel kWhite{255, 255, 255, 255};

TPostcardText Text(std::string_view value, TextStyle style = TextStyle::Normal) {
  TPostcardText text;
  text.text = value;
  text.style = style;
  return text;
}

// The rectangle of the pixels the drawing changed (right and bottom exclusive).
Rect Inked(const Picture& picture) {
  // Starts inverted, with left and top at the far corner and right and bottom at zero, so the
  // first changed pixel sets all four sides through min and max; with nothing drawn it stays
  // inverted.
  Rect inked{picture.Width(), picture.Height(), 0, 0};
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y) == kWhite) continue;
      inked = {std::min(inked.left, x), std::min(inked.top, y), std::max(inked.right, x + 1),
               std::max(inked.bottom, y + 1)};
    }
  }
  return inked;
}

Picture White(int width, int height) {
  Picture picture(width, height);
  std::ranges::fill(picture.Pixels(), kWhite);
  return picture;
}

TEST(QtTextPainter, MeasuresLinesInTheTextsFont) {
  const QtTextPainter painter;
  const TextMeasure narrow = painter.Measure(Text("iiii"));
  const TextMeasure wide = painter.Measure(Text("WWWW"));
  EXPECT_GT(wide.widestLine, narrow.widestLine);
  EXPECT_GT(narrow.lineHeight, 24);  // 24 points at 96 dots per inch are 32 pixels
  // The widest of several lines is that of the widest one, here "WWWW", whatever the lines around
  // it.
  EXPECT_EQ(painter.Measure(Text("ab\nWWWW\nc")).widestLine, wide.widestLine);
  TPostcardText large = Text("WWWW");
  large.size = 48;
  // Text size scales the measure: the larger size must make the line more than half as wide again.
  EXPECT_GT(painter.Measure(large).widestLine, wide.widestLine * 3 / 2);
}

TEST(QtTextPainter, DrawsTheLinesInTheirColourWithinTheirBlock) {
  const QtTextPainter painter;
  const TPostcardText text = Text("Hello\nWorld");
  const TextMeasure measure = painter.Measure(text);
  Picture box = White(300, 150);
  painter.Draw(text, box, {7, 9}, ColorValue(200, 0, 0));
  const Rect inked = Inked(box);
  ASSERT_FALSE(inked.Empty());
  EXPECT_GE(inked.left, 7);
  EXPECT_GE(inked.top, 9);
  // One pixel of slack past the measured width for anti-aliasing at the last glyph's edge.
  EXPECT_LE(inked.right, 7 + measure.widestLine + 1);
  EXPECT_LE(inked.bottom, 9 + 2 * measure.lineHeight);
  // The second line is drawn below the first.
  EXPECT_GT(inked.Height(), measure.lineHeight);
  // Only pixels of exactly the requested colour are counted, not the blends at glyph edges, so
  // more than 50 shows the colour was applied as given.
  const auto red = std::ranges::count_if(box.Pixels(), [](Pixel p) { return p.r == 200 && p.g == 0 && p.b == 0; });
  EXPECT_GT(red, 50);
}

TEST(QtTextPainter, ATurnedTextStaysInItsSquare) {
  const QtTextPainter painter;
  TPostcardText text = Text("Turned text");
  text.rotation = 90;
  const TextLayout layout = LayOutText(text, painter.Measure(text));
  // The picture is exactly the layout's box, so any ink reaching an edge would show the turned
  // text spilling out.
  Picture box = White(static_cast<int>(layout.box.Width()), static_cast<int>(layout.box.Height()));
  painter.Draw(text, box, layout.origin, ColorValue(0, 0, 0));
  const Rect inked = Inked(box);
  // Upright now: taller than wide, and nothing touches the square's edges.
  EXPECT_GT(inked.Height(), 2 * inked.Width());
  EXPECT_GT(inked.left, 0);
  EXPECT_GT(inked.top, 0);
  EXPECT_LT(inked.right, box.Width());
  EXPECT_LT(inked.bottom, box.Height());
}

TEST(QtTextPainter, StylesChangeTheInk) {
  const QtTextPainter painter;
  const auto ink = [&](TextStyle style) {
    Picture box = White(300, 60);
    painter.Draw(Text("Styled", style), box, {2, 2}, ColorValue(0, 0, 0));
    // Pixels with red under 128 count as dark ink, so a heavier or lined style gives a larger
    // count.
    return std::ranges::count_if(box.Pixels(), [](Pixel p) { return p.r < 128; });
  };
  const auto normal = ink(TextStyle::Normal);
  EXPECT_GT(ink(TextStyle::Bold), normal);
  EXPECT_GT(ink(TextStyle::Underline), normal);
  EXPECT_GT(ink(TextStyle::StrikeOut), normal);
}

TEST(PostcardFontNames, DefaultAndTheFamiliesSorted) {
  const std::vector<std::string> names = PostcardFontNames();
  ASSERT_GT(names.size(), 1u);
  EXPECT_NE(std::ranges::find(names, "Default"), names.end());
  EXPECT_TRUE(std::ranges::is_sorted(names, [](const auto& a, const auto& b) { return ToLower(a) < ToLower(b); }));
  // Sorting ignores case, so names equal but for case would sit side by side; only a later
  // "Default" may repeat a name that way.
  for (size_t i = 1; i < names.size(); ++i) EXPECT_FALSE(Iequals(names[i], names[i - 1]) && names[i] != "Default");
}

}  // namespace
}  // namespace lumena
