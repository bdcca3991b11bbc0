#pragma once
// The card's texts measured and drawn with Qt (QFont, QPainter).
#include <string>
#include <vector>

#include "output/postcard_text.h"

namespace lumena {

class QtTextPainter : public TextPainter {
 public:
  TextMeasure Measure(const TPostcardText& text) const override;
  void Draw(const TPostcardText& text, Picture& box, PointF origin, uint32_t color) const override;
};

// The text window's font list (FontListEntries over QFontDatabase's
// families).
std::vector<std::string> PostcardFontNames();

}  // namespace lumena
