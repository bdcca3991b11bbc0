/*
 * Lays out and draws text elements on the card. LayOutText sizes a box from the measured block,
 * widens it by the shadow's extent, and for turned text grows the block to the square of its
 * diagonal. DrawTextElement copies the card under that box into a separate picture, paints the
 * shadow copies and then the text into it, and copies it back. As a result, painting can change
 * only the card pixels under the box. NormalizedText clamps the shadow size and rotation, and only
 * single-line text keeps a rotation.
 */
#include "output/postcard_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/text.h"

namespace lumena {
namespace {

constexpr int kMaxRotation = 180;

// Copies the card's pixels under `box` into `part` (at the box's origin),
// or back when `toCard`.
void CopyUnderBox(Picture& card, Picture& part, const Rect& box, bool toCard) {
  // Only the part of the box on the card is copied, in both directions; the rest of the box
  // picture stays as created.
  const Rect inside = ClippedTo(box, card.Width(), card.Height());
  for (int y = inside.top; y < inside.bottom; ++y) {
    for (int x = inside.left; x < inside.right; ++x) {
      Pixel& onCard = card.At(x, y);
      Pixel& inPart = part.At(x - box.left, y - box.top);
      if (toCard)
        onCard = inPart;
      else
        inPart = onCard;
    }
  }
}

}  // namespace

Point ShadowOffset(ShadowDirection direction) {
  switch (direction) {
    case ShadowDirection::Up:
      return {0, -1};
    case ShadowDirection::UpLeft:
      return {-1, -1};
    case ShadowDirection::UpRight:
      return {1, -1};
    case ShadowDirection::Down:
      return {0, 1};
    case ShadowDirection::DownLeft:
      return {-1, 1};
    case ShadowDirection::DownRight:
      return {1, 1};
    case ShadowDirection::Left:
      return {-1, 0};
    case ShadowDirection::Right:
      return {1, 0};
  }
  return {};
}

std::vector<std::string> TextLines(std::string_view text) { return SplitLines(text); }

std::string TextElementName(const TPostcardText& text) {
  const std::vector<std::string> lines = TextLines(text.text);
  if (lines.empty()) return {};
  // Gives the first line, followed by "..." when more lines follow. For example, "Hello" then
  // "World" gives "Hello...".
  return lines.size() > 1 ? lines.front() + "..." : lines.front();
}

TPostcardText NormalizedText(TPostcardText text) {
  text.shadowSize = std::clamp(text.shadowSize, 0, kMaxShadowSize);
  // A text of more than one line always loses its rotation.
  text.rotation = TextLines(text.text).size() > 1 ? 0 : std::clamp(text.rotation, -kMaxRotation, kMaxRotation);
  return text;
}

TextLayout LayOutText(const TPostcardText& text, const TextMeasure& measure) {
  const Point step = ShadowOffset(text.shadowDirection);
  const int extentX = std::abs(step.x) * text.shadowSize;
  const int extentY = std::abs(step.y) * text.shadowSize;
  // An empty text still counts as one line.
  const int lines = std::max<int>(1, static_cast<int>(TextLines(text.text).size()));
  const int blockWidth = measure.widestLine;
  const int blockHeight = measure.lineHeight * lines;
  // A turned block fits the square of its diagonal at any angle.
  const bool turned = text.rotation != 0;
  // A 300x400 block gets a side of 500.
  const int side = static_cast<int>(std::ceil(std::hypot(blockWidth, blockHeight)));
  const int width = (turned ? side : blockWidth) + extentX;
  const int height = (turned ? side : blockHeight) + extentY;
  // A shadow going left or up pushes the block right or down by its extent so the shadow stays
  // inside the box. For UpLeft with size 3, the origin is (3, 3) and the box grows by 3 each way.
  const double left = step.x < 0 ? extentX : 0;
  const double top = step.y < 0 ? extentY : 0;
  const PointF origin =
      turned ? PointF{left + (side - blockWidth) / 2.0, top + (side - blockHeight) / 2.0} : PointF{left, top};
  return {{text.position.x, text.position.y, text.position.x + width, text.position.y + height}, origin};
}

void DrawTextElement(const TPostcardText& text, const TextPainter& painter, Picture& card) {
  const TextLayout layout = LayOutText(text, painter.Measure(text));
  if (ClippedTo(layout.box, card.Width(), card.Height()).Empty()) return;
  Picture box(static_cast<int>(layout.box.Width()), static_cast<int>(layout.box.Height()));
  CopyUnderBox(card, box, layout.box, false);
  const Point step = ShadowOffset(text.shadowDirection);
  // The shadow copies are drawn from offset 0 up to size - 1 steps, and the text is drawn last, on
  // top, at the origin.
  for (int k = 0; k < text.shadowSize; ++k)
    painter.Draw(text, box, {layout.origin.x + k * step.x, layout.origin.y + k * step.y}, text.shadowColor);
  painter.Draw(text, box, layout.origin, text.color);
  CopyUnderBox(card, box, layout.box, true);
}

std::vector<std::string> FontListEntries(std::span<const std::string> families) {
  std::vector<std::string> entries{kDefaultFontName};
  for (const std::string& family : families) {
    // Each family is compared only with the last kept entry. Only adjacent case-insensitive
    // repeats are dropped, including a first family equal to the default name. The stable sort
    // then orders the entries case-insensitively.
    if (!Iequals(family, entries.back())) entries.push_back(family);
  }
  std::ranges::stable_sort(entries, [](const std::string& a, const std::string& b) { return ToLower(a) < ToLower(b); });
  return entries;
}

}  // namespace lumena
