// The catalog window's buttons (the contents, a step back) and the catalog
// icon that marks what has a page: a gold badge with an "i".
#include <QPainterPath>

#include "icon_art.h"

namespace lumena::tools {

namespace {

// A page with its lines of titles.
void DrawContents(QPainter& p, QPointF c, double k) {
  p.drawRoundedRect(Box(c, k * 1.1, k * 1.4), k * 0.2, k * 0.2);
  for (int i = -1; i <= 1; ++i) {
    const QPointF row = c + QPointF(0, i * k * 0.7);
    p.drawPoint(row + QPointF(-k * 0.55, 0));
    p.drawLine(row + QPointF(-k * 0.15, 0), row + QPointF(k * 0.6, 0));
  }
}

}  // namespace

void DrawCatalogWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  switch (icon) {
    case ButtonIcon::Contents:
      return DrawContents(p, c, k);
    case ButtonIcon::StepBack:
      return DrawArrow(p, c + QPointF(k * 1.3, 0), c + QPointF(-k * 1.3, 0), k * 0.9);
    default:
      break;
  }
}

QImage DrawCatalogInfoIcon(int side) {
  QImage icon(side, side, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF badge(0.5, 0.5, side - 1.0, side - 1.0);
  p.setPen(QPen(QColor(90, 62, 20), 1));
  p.setBrush(QColor(214, 164, 64));
  p.drawEllipse(badge);
  const QPointF c = badge.center();
  const double k = side * 0.2;
  p.setPen(QPen(Qt::white, side / 8.0, Qt::SolidLine, Qt::RoundCap));
  p.drawPoint(c + QPointF(0, -k * 1.05));
  p.drawLine(c + QPointF(0, -k * 0.2), c + QPointF(0, k * 1.1));
  return icon;
}

}  // namespace lumena::tools
