// The clip windows' buttons and the video icon of the templates window.
#include <QPainterPath>

#include "icon_art.h"

namespace lumena::tools {

namespace {

// Fills with the pen's colour, not the brush, so callers only need to set the pen. No outline is
// stroked.
void FillTriangle(QPainter& p, QPointF a, QPointF b, QPointF c) {
  QPainterPath path(a);
  path.lineTo(b);
  path.lineTo(c);
  path.closeSubpath();
  p.fillPath(path, p.pen().color());
}

// A triangle pointing right (or left) and a bar beside it.
void DrawFrameStep(QPainter& p, QPointF c, double k, double direction) {
  // A direction of -1 mirrors every x offset: the triangle points left and the bar stands on the
  // left, which turns ClipStep's drawing into ClipBack.
  const double d = direction;
  FillTriangle(p, c + QPointF(-k * 0.7 * d, -k), c + QPointF(-k * 0.7 * d, k), c + QPointF(k * 0.6 * d, 0));
  p.drawLine(c + QPointF(k * 1.0 * d, -k), c + QPointF(k * 1.0 * d, k));
}

// Four corners pointing outwards.
void DrawFullScreen(QPainter& p, QPointF c, double k) {
  // Each corner sits 1.3k across and 1.1k down from c, and its two strokes run back toward the
  // middle, 0.7k sideways and 0.6k vertically.
  for (const double sx : {-1.0, 1.0})
    for (const double sy : {-1.0, 1.0}) {
      const QPointF corner = c + QPointF(sx * k * 1.3, sy * k * 1.1);
      p.drawLine(corner, corner - QPointF(sx * k * 0.7, 0));
      p.drawLine(corner, corner - QPointF(0, sy * k * 0.6));
    }
}

}  // namespace

// Draws only the clip buttons and leaves p untouched for any other icon. c is the centre and k the
// unit every offset scales by.
void DrawVideoWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  switch (icon) {
    case ButtonIcon::ClipPlay:
      FillTriangle(p, c + QPointF(-k * 0.8, -k * 1.1), c + QPointF(-k * 0.8, k * 1.1), c + QPointF(k * 1.1, 0));
      break;
    case ButtonIcon::ClipStop:
      p.fillRect(Box(c, k * 0.9, k * 0.9), p.pen().color());
      break;
    case ButtonIcon::ClipPause:
      p.fillRect(Box(c - QPointF(k * 0.55, 0), k * 0.3, k * 1.0), p.pen().color());
      p.fillRect(Box(c + QPointF(k * 0.55, 0), k * 0.3, k * 1.0), p.pen().color());
      break;
    case ButtonIcon::ClipBack:
      DrawFrameStep(p, c, k, -1);
      break;
    case ButtonIcon::ClipStep:
      DrawFrameStep(p, c, k, 1);
      break;
    case ButtonIcon::ClipMaximize:
      DrawFullScreen(p, c, k);
      break;
    default:
      break;
  }
}

// Draws on a transparent side-by-side ARGB image: a blue rounded badge inset half a pixel so its
// 1-pixel border is not clipped, then a white play triangle. With side 32, k is 7.04.
QImage DrawVideoInfoIcon(int side) {
  QImage icon(side, side, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF badge(0.5, 0.5, side - 1.0, side - 1.0);
  p.setPen(QPen(QColor(30, 52, 96), 1));
  p.setBrush(QColor(70, 120, 200));
  p.drawRoundedRect(badge, side * 0.2, side * 0.2);
  const QPointF c = badge.center();
  const double k = side * 0.22;
  p.setPen(Qt::white);
  FillTriangle(p, c + QPointF(-k * 0.8, -k * 1.1), c + QPointF(-k * 0.8, k * 1.1), c + QPointF(k * 1.1, 0));
  return icon;
}

}  // namespace lumena::tools
