#pragma once
// The image element's selection outline: a dashed line through the eight
// points and a small square at each, clipped to the card.
#include "images/picture.h"
#include "output/postcard_geometry.h"

namespace lumena {

void DrawFrameOutline(Picture& card, const FramePoints& frame);

}  // namespace lumena
