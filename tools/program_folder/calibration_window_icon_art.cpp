// The colour calibration window's buttons: taking the clicks back (a
// pipette's drop with the undo hook) and the default skin tone (a drop with
// a turning arrow). The colour buttons' faces are recoloured whole.
#include <QPainterPath>

#include "icon_art.h"

namespace lumena::tools {

namespace {

// A drop of colour standing on its round end.
void DrawDrop(QPainter& p, QPointF c, double k) {
  QPainterPath drop;
  drop.moveTo(c + QPointF(0, -k * 1.0));
  drop.cubicTo(c + QPointF(k * 0.3, -k * 0.5), c + QPointF(k * 0.75, -k * 0.1), c + QPointF(k * 0.75, k * 0.35));
  drop.arcTo(Box(c + QPointF(0, k * 0.35), k * 0.75, k * 0.75), 0, -180);
  drop.cubicTo(c + QPointF(-k * 0.75, -k * 0.1), c + QPointF(-k * 0.3, -k * 0.5), c + QPointF(0, -k * 1.0));
  p.drawPath(drop);
}

// An arrow bending back to the left, as undoing is drawn.
void DrawBackHook(QPainter& p, QPointF c, double k) {
  QPainterPath back;
  back.moveTo(c + QPointF(k * 0.9, k * 0.5));
  back.cubicTo(c + QPointF(k * 1.1, -k * 0.6), c + QPointF(-k * 0.1, -k * 0.9), c + QPointF(-k * 0.9, -k * 0.3));
  p.drawPath(back);
  const QPointF end = c + QPointF(-k * 0.9, -k * 0.3);
  p.drawLine(end, end + QPointF(k * 0.15, -k * 0.6));
  p.drawLine(end, end + QPointF(k * 0.6, k * 0.25));
}

// A circle of arrow round its centre: back to where it started.
void DrawTurningArrow(QPainter& p, QPointF c, double k) {
  p.drawArc(Box(c, k * 1.45, k * 1.45), 110 * 16, 300 * 16);
  const QPointF end = c + QPointF(-k * 0.5, -k * 1.36);
  p.drawLine(end, end + QPointF(-k * 0.55, -k * 0.2));
  p.drawLine(end, end + QPointF(-k * 0.15, k * 0.55));
}

}  // namespace

void DrawCalibrationWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  switch (icon) {
    case ButtonIcon::UndoCalibration:
      DrawBackHook(p, c + QPointF(0, -k * 0.55), k);
      DrawDrop(p, c + QPointF(k * 0.2, k * 0.7), k * 0.6);
      break;
    case ButtonIcon::DefaultColour:
      DrawTurningArrow(p, c, k);
      DrawDrop(p, c + QPointF(0, k * 0.1), k * 0.65);
      break;
    default:
      break;
  }
}

}  // namespace lumena::tools
