#pragma once
// The pixel work of the bald head: the erase view (the portrait over white
// by each pixel's opacity), the eraser's disc, the fill that grows skin into
// the erased dome, the restore of what was not filled, and the picture the
// window shows.
#include <cstdint>
#include <span>
#include <vector>

#include "images/picture.h"
#include "images/rect.h"
#include "portrait/bald_head_dome.h"

namespace lumena {

// Each colour byte c becomes 255 + Trunc((c - 255) * a / 255); a is kept as
// the opacity.
Pixel OverWhite(Pixel colour, uint8_t opacity);

// The picture's opacity bytes, row by row.
std::vector<uint8_t> OpacityMapOf(const Picture& picture);
// Every pixel over white with its opacity from the map.
Picture EraseViewOf(const Picture& source, std::span<const uint8_t> opacityMap);

enum class EraserStroke : uint8_t { Erase, Restore };

// Rebuilds the pixels of the erase view within `radius` of `centre` (the
// distance exactly the radius included) from the source: opacity 0 to
// erase (white), the map's to restore. Returns the rectangle that may have
// changed, clipped to the picture.
Rect RubDisc(Picture& eraseView, const Picture& source, std::span<const uint8_t> opacityMap, Point centre, int radius,
             EraserStroke stroke);

// Fills the transparent pixels of the region, rows from the bottom up
// (row 0 left out), each row from its middle leftwards, then rightwards:
// a pixel takes the mean colour of its opaque neighbours, or stays white
// and transparent without any.
void FillBlank(Picture& work, const DomeRegion& region);

// Every pixel not fully opaque takes the source's pixel again.
void RestoreUnfilled(Picture& work, const Picture& source);

// Copies an area into the shown picture, opaque.
void ShowArea(const Picture& from, Picture& shown, const Rect& area);

// Over the shown picture, each over the one before: the box in silver, the
// region's edge in blue, the base line in black and the handles' 4 x 4
// squares in red by exclusive-or.
void DrawDome(Picture& shown, const Dome& dome, const DomeRegion& region);

}  // namespace lumena
