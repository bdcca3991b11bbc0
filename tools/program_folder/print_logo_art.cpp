/*
 * Paints the print logo into a 320 by 90 white image: a gold disc with a dark ring, and the name
 * set in bold serif to its right. It then saves the image as LogoPrvt.bmp in the program folder
 * and throws if the save fails.
 */
#include "print_logo_art.h"

#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "icon_art.h"

namespace lumena::tools {

namespace {

// 32 by 9 millimetres on paper: a gold ring and the name on white.
QImage DrawPrintLogo() {
  QImage logo(320, 90, QImage::Format_RGB32);
  logo.fill(Qt::white);
  QPainter p(&logo);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(120, 88, 30);
  p.setPen(QPen(ink, 6));
  p.setBrush(kGold);
  // The ring is centred at (45, 45) with radius 32 and a 6-pixel pen, so it reaches 45 + 32 + 3 =
  // 80 pixels and stays inside the 90-pixel height.
  p.drawEllipse(QPointF(45, 45), 32, 32);
  p.setFont(QFont("DejaVu Serif", 40, QFont::Bold));
  // The text box starts at x 90, clear of the ring's right edge at 80, and fills the remaining
  // width.
  p.drawText(QRect(90, 0, 230, 90), Qt::AlignVCenter | Qt::AlignLeft, "Lumena");
  return logo;
}

}  // namespace

void WritePrintLogo(const std::filesystem::path& programFolder) {
  if (!DrawPrintLogo().save(QString::fromStdString((programFolder / "LogoPrvt.bmp").string()), "BMP"))
    throw std::runtime_error("cannot write the print logo");
}

}  // namespace lumena::tools
