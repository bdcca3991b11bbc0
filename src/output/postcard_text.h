#pragma once
// Text elements of the card: their settings, their box, and the seam to the
// platform's text measuring and drawing (TextPainter).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "images/picture.h"
#include "images/rect.h"
#include "output/postcard_geometry.h"

namespace lumena {

enum class TextStyle { Normal, Bold, Italic, Underline, StrikeOut };

// In the order of the text window's list.
enum class ShadowDirection { Up, UpLeft, UpRight, Down, DownLeft, DownRight, Left, Right };

// (dx, dy) of one shadow step: Up (0, -1) ... Right (1, 0).
Point ShadowOffset(ShadowDirection direction);

inline constexpr int kMaxShadowSize = 16;
inline constexpr char kDefaultFontName[] = "Default";

struct TPostcardText {
  std::string text;  // lines separated by "\n" (a "\r\n" counts as one)
  std::string fontName = kDefaultFontName;
  int size = 24;  // points
  TextStyle style = TextStyle::Normal;
  uint32_t color = ColorValue(0, 0, 0);
  int shadowSize = 0;  // 0..16
  ShadowDirection shadowDirection = ShadowDirection::DownRight;
  uint32_t shadowColor = ColorValue(128, 128, 128);
  int rotation = 0;  // degrees counter-clockwise, -180..180; 0 for more than one line
  Point position;    // the box's top-left on the card
};

std::vector<std::string> TextLines(std::string_view text);
// The list's name: the first line, with "..." when more lines follow.
std::string TextElementName(const TPostcardText& text);
// The settings as they are kept: shadow size and rotation clamped, a text
// of more than one line not turned.
TPostcardText NormalizedText(TPostcardText text);

struct TextMeasure {
  int widestLine = 0;  // pixels
  int lineHeight = 0;  // pixels
};

// The platform's text measuring and drawing (QPainter in output/ui).
class TextPainter {
 public:
  virtual ~TextPainter() = default;
  // The unturned lines in the text's font, size and style.
  virtual TextMeasure Measure(const TPostcardText& text) const = 0;
  // Draws the lines in `color` into `box` (opaque BGRA): unturned, the
  // block's top-left is `origin`, each line one line height below the
  // previous; turned, the block is turned by the text's rotation about its
  // centre. Nothing is drawn outside the box.
  virtual void Draw(const TPostcardText& text, Picture& box, PointF origin, uint32_t color) const = 0;
};

// Where a text goes: its box on the card, and the top-left of the unshadowed
// text block inside the box. Width = widest line + the shadow's horizontal
// extent, height = line height x lines + its vertical extent; the box holds
// the shadow on the shadow's side (a shadow up or left moves the text
// inside the box). A turned text takes the square holding it at any angle.
struct TextLayout {
  Rect box;
  PointF origin;
};
TextLayout LayOutText(const TPostcardText& text, const TextMeasure& measure);

// Draws the text element onto the card: the shadow as shadowSize copies in
// the shadow colour, copy k shifted k pixels along the direction, then the
// text; clipped to the card.
void DrawTextElement(const TPostcardText& text, const TextPainter& painter, Picture& card);

// The text window's font list from the platform's families: "Default" and
// the families, a name equal (ignoring case) to one listed just before it
// left out, then sorted.
std::vector<std::string> FontListEntries(std::span<const std::string> families);

}  // namespace lumena
