/*
 * Scales a portrait's colours channel by channel so that a sampled point takes a reference colour.
 * SampleAround averages the 3 x 3 block around a point as it shows over white. FactorsFor turns
 * reference over sample into one factor per channel, and ScaleColours applies the factors through
 * lookup tables. CalibrationCopy's Click chains these three steps on its own picture, so clicks
 * compound, while ColourAt and DrawShown only read it.
 */
#include "portrait/colour_calibration.h"

#include <algorithm>
#include <array>

#include "images/rounding.h"

namespace lumena {

namespace {

using ScaleTable = std::array<uint8_t, 256>;

// (255 - c) x a / 255 never ends in a half: 255 is odd.
uint8_t ChannelOverWhite(uint8_t c, uint8_t a) { return static_cast<uint8_t>(255 - ((255 - c) * a + 127) / 255); }

// Precomputes Round(factor x c), clamped to 0..255, for all 256 inputs; factor 1.2 maps 200 to 240
// and 220 to 264, which clamps to 255.
ScaleTable TableFor(double factor) {
  ScaleTable table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<uint8_t>(std::clamp<int64_t>(Round(factor * c), 0, 255));
  return table;
}

// A zero average gives 1, so that channel stays as it is; reference 252 over average 200 gives
// 1.26.
double FactorFor(int reference, int average) { return average == 0 ? 1.0 : static_cast<double>(reference) / average; }

uint8_t AverageOfNine(int sum) { return static_cast<uint8_t>(Round(sum / 9.0)); }

bool Inside(const Picture& picture, Point at) {
  return at.x >= 0 && at.y >= 0 && at.x < picture.Width() && at.y < picture.Height();
}

}  // namespace

Pixel OverWhite(Pixel p) {
  if (p.a == 255) return p;
  return {ChannelOverWhite(p.b, p.a), ChannelOverWhite(p.g, p.a), ChannelOverWhite(p.r, p.a), 255};
}

Pixel SampleAround(const Picture& picture, Point at) {
  int red = 0, green = 0, blue = 0;
  for (int y = at.y - 1; y <= at.y + 1; ++y)
    for (int x = at.x - 1; x <= at.x + 1; ++x) {
      const Pixel shown = Inside(picture, {x, y}) ? OverWhite(picture.At(x, y)) : kOpaqueWhite;
      red += shown.r;
      green += shown.g;
      blue += shown.b;
    }
  // The averages go in blue, green, red order, as the Pixel initialiser takes them; nine white
  // pixels sum to 2295 and average back to 255.
  return {AverageOfNine(blue), AverageOfNine(green), AverageOfNine(red), 255};
}

CalibrationFactors FactorsFor(const CalibrationColor& reference, Pixel sample) {
  return {FactorFor(reference.red, sample.r), FactorFor(reference.green, sample.g),
          FactorFor(reference.blue, sample.b)};
}

void ScaleColours(Picture& picture, const CalibrationFactors& factors) {
  const ScaleTable red = TableFor(factors.red), green = TableFor(factors.green), blue = TableFor(factors.blue);
  for (Pixel& p : picture.Pixels()) {
    // Fully transparent pixels keep their colour; partly transparent ones are scaled on their
    // straight colour.
    if (p.a == 0) continue;
    p.r = red[p.r];
    p.g = green[p.g];
    p.b = blue[p.b];
  }
}

Pixel CalibrationCopy::ColourAt(Point at) const {
  return Inside(picture_, at) ? OverWhite(picture_.At(at.x, at.y)) : kOpaqueWhite;
}

void CalibrationCopy::Click(Point at, const CalibrationColor& reference) {
  ScaleColours(picture_, FactorsFor(reference, SampleAround(picture_, at)));
}

void CalibrationCopy::DrawShown(Picture& shown, const Rect& area) const {
  const int width = static_cast<int>(std::max<int64_t>(area.Width(), 0));
  const int height = static_cast<int>(std::max<int64_t>(area.Height(), 0));
  // Resizing only on a size change lets repeated draws of one area reuse the buffer.
  if (shown.Width() != width || shown.Height() != height) shown.Resize(width, height);
  const Rect inside = ClippedTo(area, picture_.Width(), picture_.Height());
  for (int y = 0; y < height; ++y) {
    const std::span<Pixel> row = shown.Row(y);
    std::ranges::fill(row, kOpaqueWhite);
    const int pictureY = area.top + y;
    if (pictureY < inside.top || pictureY >= inside.bottom) continue;
    const std::span<const Pixel> source = picture_.Row(pictureY);
    // With area.left at -10, picture column 0 lands in shown column 10, and the ten columns before
    // it stay white.
    for (int x = inside.left; x < inside.right; ++x) row[x - area.left] = OverWhite(source[x]);
  }
}

}  // namespace lumena
