/*
 * Builds the card-sized background. The card is first filled with the opaque background colour,
 * and it stays plain when no picture is wanted or either picture is empty. Otherwise the picture
 * is laid on it by the place mode. Stretching and tiling both end in LayOver, which clips to the
 * card and blends each pixel with OverOpaque, so every card pixel stays opaque.
 */
#include "output/postcard_background.h"

#include <algorithm>

#include "images/rect.h"
#include "images/rounding.h"
#include "images/stretch.h"
#include "output/postcard_blend.h"

namespace lumena {
namespace {

// Lays `picture` with its top-left at (x, y), clipped to the target.
void LayOver(Picture& target, int x, int y, const Picture& picture) {
  // The picture columns that land on the card. For x = -3, a 10-wide picture and a 100-wide card,
  // columns 3 to 9 are drawn. A picture wholly off the card gives first >= end, so nothing is
  // drawn.
  const int first = std::max(0, -x), end = std::min(picture.Width(), target.Width() - x);
  const int top = std::max(0, -y), bottom = std::min(picture.Height(), target.Height() - y);
  for (int row = top; row < bottom; ++row) {
    std::span<const Pixel> from = picture.Row(row);
    std::span<Pixel> to = target.Row(y + row);
    for (int column = first; column < end; ++column) to[x + column] = OverOpaque(to[x + column], from[column]);
  }
}

// The longer side across the card, the other rounded from the proportion;
// fitted by the other side when that would not fit.
void LayStretched(Picture& target, const Picture& picture) {
  const int cardWidth = target.Width(), cardHeight = target.Height();
  const double ratio = double(picture.Width()) / picture.Height();
  int width = cardWidth, height = Round32(cardWidth / ratio);
  // A portrait or square picture is fitted by height first. For example, 200x400 on a 300x300 card
  // gives height 300 and width 150. A landscape 400x200 keeps width 300 and height 150.
  if (picture.Width() <= picture.Height() || height > cardHeight) {
    height = cardHeight;
    width = Round32(cardHeight * ratio);
  }
  // The height-fitted width can still be too wide on a narrow card. For example, 200x400 on a
  // 100x300 card gives width 150, which becomes width 100 and height 200.
  if (width > cardWidth) {
    width = cardWidth;
    height = Round32(cardWidth / ratio);
  }
  // An extreme proportion could round a side to 0; at least one pixel is kept.
  width = std::max(width, 1);
  height = std::max(height, 1);
  Picture stretched(width, height);
  StretchAlpha(stretched, {0, 0, width, height}, picture, true);
  LayOver(target, (cardWidth - width) / 2, (cardHeight - height) / 2, stretched);
}

void LayTiled(Picture& target, const Picture& picture) {
  // Tiles start at the top-left corner. The last row and column of tiles are cut off by LayOver's
  // clipping.
  for (int y = 0; y < target.Height(); y += picture.Height()) {
    for (int x = 0; x < target.Width(); x += picture.Width()) LayOver(target, x, y, picture);
  }
}

}  // namespace

Picture BuildBackgroundPicture(const TPostcardBackground& background, int cardWidth, int cardHeight) {
  Picture card(cardWidth, cardHeight);
  std::ranges::fill(card.Pixels(), OpaqueColor(background.backgroundColor));
  const Picture& picture = background.picture;
  if (!background.backgroundFromPicture || picture.Empty() || card.Empty()) return card;
  switch (background.placeMode) {
    case PlaceMode::Stretch:
      LayStretched(card, picture);
      break;
    case PlaceMode::Tile:
      LayTiled(card, picture);
      break;
    case PlaceMode::Centre:
      LayOver(card, (cardWidth - picture.Width()) / 2, (cardHeight - picture.Height()) / 2, picture);
      break;
  }
  return card;
}

}  // namespace lumena
