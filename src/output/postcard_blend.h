#pragma once
// A pixel laid by its opacity over a pixel of the opaque card.
#include "images/picture.h"

namespace lumena {

inline Pixel OverOpaque(Pixel below, Pixel above) {
  const int a = above.a;
  if (a == 255) return {above.b, above.g, above.r, 255};
  const int keep = 255 - a;
  const auto mix = [&](int top, int bottom) { return static_cast<uint8_t>((top * a + bottom * keep + 127) / 255); };
  return {mix(above.b, below.b), mix(above.g, below.g), mix(above.r, below.r), 255};
}

inline Pixel OpaqueColor(uint32_t color) { return {ColorBlue(color), ColorGreen(color), ColorRed(color), 255}; }

}  // namespace lumena
