/*
 * Measures and draws postcard texts with Qt. Measure and Draw both build their font through
 * FontOf, so the room Measure reports is the room Draw fills. Draw treats the box's pixels as a
 * 32-bit ARGB image and centres the text block on its own middle. It then rotates around that
 * middle and draws each line on its baseline.
 */
#include "output/ui/postcard_text_painter.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace lumena {
namespace {

// Points to pixels at the 96 dots per inch the card is laid out for, so a
// text takes the same room on every screen.
constexpr int kCardDotsPerInch = 96;

// The default font name picks the application's font; any other name is passed to QFont as a
// family.
QFont FontOf(const TPostcardText& text) {
  QFont font =
      text.fontName == kDefaultFontName ? QGuiApplication::font() : QFont(QString::fromStdString(text.fontName));
  // Integer points to pixels, at least 1: 12 pt gives 12*96/72 = 16 px, and 0 pt gives 1 px.
  font.setPixelSize(std::max(1, text.size * kCardDotsPerInch / 72));
  // The style is one value, so at most one of bold, italic, underline or strike-out is set.
  font.setBold(text.style == TextStyle::Bold);
  font.setItalic(text.style == TextStyle::Italic);
  font.setUnderline(text.style == TextStyle::Underline);
  font.setStrikeOut(text.style == TextStyle::StrikeOut);
  return font;
}

}  // namespace

TextMeasure QtTextPainter::Measure(const TPostcardText& text) const {
  const QFontMetrics metrics(FontOf(text));
  // Every line gets the font's full height; widestLine starts at 0 and grows to the widest line's
  // advance.
  TextMeasure measure{0, metrics.height()};
  for (const std::string& line : TextLines(text.text))
    measure.widestLine = std::max(measure.widestLine, metrics.horizontalAdvance(QString::fromStdString(line)));
  return measure;
}

void QtTextPainter::Draw(const TPostcardText& text, Picture& box, PointF origin, uint32_t color) const {
  // An empty picture has no pixels to paint on.
  if (box.Empty()) return;
  QImage image(box.Bytes(), box.Width(), box.Height(), box.Width() * 4, QImage::Format_ARGB32);
  QPainter painter(&image);
  const QFont font = FontOf(text);
  painter.setFont(font);
  painter.setPen(QColor(ColorRed(color), ColorGreen(color), ColorBlue(color)));
  const TextMeasure measure = Measure(text);
  const std::vector<std::string> lines = TextLines(text.text);
  // The pivot is the block's middle: for a widest line of 100 and 3 lines of 20, halves are 50 and
  // 30, and the pivot is at origin+(50,30).
  const double halfWidth = measure.widestLine / 2.0;
  const double halfHeight = measure.lineHeight * static_cast<double>(lines.size()) / 2.0;
  // Qt turns clockwise; the card's angles go counter-clockwise.
  painter.translate(origin.x + halfWidth, origin.y + halfHeight);
  painter.rotate(-text.rotation);
  const int ascent = QFontMetrics(font).ascent();
  for (size_t i = 0; i < lines.size(); ++i) {
    const double baseline = -halfHeight + static_cast<double>(i) * measure.lineHeight + ascent;
    painter.drawText(QPointF(-halfWidth, baseline), QString::fromStdString(lines[i]));
  }
}

// Only families Qt reports as smoothly scalable are offered; FontListEntries shapes the final
// list.
std::vector<std::string> PostcardFontNames() {
  std::vector<std::string> families;
  for (const QString& family : QFontDatabase::families()) {
    if (QFontDatabase::isSmoothlyScalable(family)) families.push_back(family.toStdString());
  }
  return FontListEntries(families);
}

}  // namespace lumena
