#pragma once
// The card's background: a colour, or a picture placed on the colour.
#include <cstdint>
#include <filesystem>

#include "images/picture.h"

namespace lumena {

enum class PlaceMode { Stretch = 0, Tile = 1, Centre = 2 };

struct TPostcardBackground {
  uint32_t backgroundColor = ColorValue(255, 255, 255);  // BackgroundColor
  bool backgroundFromPicture = false;                    // BackgroundFromPicture
  std::filesystem::path backgroundPicturePath;           // BackgroundPicturePath
  PlaceMode placeMode = PlaceMode::Centre;               // PlaceMode
  Picture picture;                                       // the picture read from the path (the window reads it)
};

// BackgroundPicture: a card-sized opaque picture filled with the colour,
// the picture placed on it (stretched keeping its proportions, tiled from
// the top-left corner, or centred), blended by its opacity.
Picture BuildBackgroundPicture(const TPostcardBackground& background, int cardWidth, int cardHeight);

}  // namespace lumena
