// The bald-head window's buttons: the dome's outline with its two handles,
// and the dome filled.
#include <QPainterPath>

#include "icon_art.h"

namespace lumena::tools {

namespace {

// The upper half of an ellipse over a straight base line.
QPainterPath DomePath(QPointF c, double k) {
  QPainterPath dome;
  dome.moveTo(c + QPointF(-k * 1.4, k * 0.6));
  dome.arcTo(Box(c + QPointF(0, k * 0.6), k * 1.4, k * 1.7), 180, -180);
  dome.closeSubpath();
  return dome;
}

void DrawHandle(QPainter& p, QPointF at, double k) { p.drawRect(Box(at, k * 0.22, k * 0.22)); }

void DrawFitDome(QPainter& p, QPointF c, double k) {
  p.drawPath(DomePath(c, k));
  DrawHandle(p, c + QPointF(-k * 1.4, k * 0.6), k);
  DrawHandle(p, c + QPointF(k * 1.4, k * 0.6), k);
}

void DrawFillBlank(QPainter& p, QPointF c, double k) {
  const QPainterPath dome = DomePath(c + QPointF(0, k * 0.3), k);
  QColor wash = p.pen().color();
  wash.setAlpha(170);
  p.fillPath(dome, wash);
  p.drawPath(dome);
}

}  // namespace

void DrawBaldHeadWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  switch (icon) {
    case ButtonIcon::FitDome:
      return DrawFitDome(p, c, k);
    case ButtonIcon::FillBlank:
      return DrawFillBlank(p, c, k);
    default:
      break;
  }
}

}  // namespace lumena::tools
