#pragma once
// A text painter without fonts: every character is a 6 x 10 block, so text
// boxes and their pixels can be predicted.
#include <algorithm>

#include "output/postcard_text.h"

namespace lumena::testing {

class BlockTextPainter : public TextPainter {
 public:
  static constexpr int kCharWidth = 6;
  static constexpr int kLineHeight = 10;

  TextMeasure Measure(const TPostcardText& text) const override {
    TextMeasure measure{0, kLineHeight};
    for (const std::string& line : TextLines(text.text))
      measure.widestLine = std::max(measure.widestLine, static_cast<int>(line.size()) * kCharWidth);
    return measure;
  }

  // Unturned blocks, one per line.
  void Draw(const TPostcardText& text, Picture& box, PointF origin, uint32_t color) const override {
    const std::vector<std::string> lines = TextLines(text.text);
    for (size_t i = 0; i < lines.size(); ++i) {
      const int left = static_cast<int>(origin.x), top = static_cast<int>(origin.y) + static_cast<int>(i) * kLineHeight;
      for (int y = std::max(top, 0); y < std::min(top + kLineHeight, box.Height()); ++y) {
        for (int x = std::max(left, 0);
             x < std::min(left + static_cast<int>(lines[i].size()) * kCharWidth, box.Width()); ++x)
          box.At(x, y) = {ColorBlue(color), ColorGreen(color), ColorRed(color), 255};
      }
    }
  }
};

}  // namespace lumena::testing
