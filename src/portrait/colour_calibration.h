#pragma once
// Colour calibration: the portrait's colours scaled channel by channel so
// that a clicked point takes the reference colour. Clicks work on a copy of
// the portrait's pixels (straight alpha); the copy is seen, sampled and
// shown over white.
#include <cstdint>

#include "images/picture.h"
#include "images/rect.h"

namespace lumena {

// The colour a click gives its point, a skin tone by default; the settings
// file's section CALIBRATION COLOR holds it.
struct CalibrationColor {
  int red = 252, green = 217, blue = 188;
  friend bool operator==(const CalibrationColor&, const CalibrationColor&) = default;
};

// A pixel as it shows over white: colour x opacity / 255 + white x
// (1 - opacity / 255), rounded; the result is opaque.
Pixel OverWhite(Pixel p);

// The rounded averages of the nine pixels around `at` as they show over
// white; a position outside the picture reads as white.
Pixel SampleAround(const Picture& picture, Point at);

struct CalibrationFactors {
  double red = 1, green = 1, blue = 1;
  friend bool operator==(const CalibrationFactors&, const CalibrationFactors&) = default;
};

// reference / sample per channel; 1 where the sample's channel is 0.
CalibrationFactors FactorsFor(const CalibrationColor& reference, Pixel sample);

// Every pixel with opacity above 0: each colour channel becomes
// Round(factor x channel), clamped to 0..255; opacity stays.
void ScaleColours(Picture& picture, const CalibrationFactors& factors);

// The window's working copy of the portrait's picture.
class CalibrationCopy {
 public:
  // Starts again from the portrait's pixels: earlier clicks are forgotten.
  void Load(const Picture& portrait) { picture_ = portrait; }
  void Drop() { picture_.Clear(); }
  const Picture& GetPicture() const { return picture_; }

  // The colour shown at a point; white outside the picture.
  Pixel ColourAt(Point at) const;
  // Scales the whole copy so that the sample around `at` takes the
  // reference; clicks accumulate.
  void Click(Point at, const CalibrationColor& reference);
  // The part `area` of the copy over white, into `shown` (of the area's
  // size); white where the area leaves the picture.
  void DrawShown(Picture& shown, const Rect& area) const;

 private:
  Picture picture_;
};

}  // namespace lumena
