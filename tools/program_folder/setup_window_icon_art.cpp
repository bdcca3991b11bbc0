// The setup window's buttons: a note with a plus (adding music), a note
// with the play triangle, a speaker with its sound waves (the hint sounds)
// and a disk (saving the settings).
#include <QPainterPath>

#include "icon_art.h"

namespace lumena::tools {

namespace {

// A quaver: its head at the bottom left, its stem and flag.
void DrawNote(QPainter& p, QPointF c, double k) {
  const QPointF head = c + QPointF(-k * 0.45, k * 0.9);
  p.drawEllipse(head, k * 0.5, k * 0.35);
  const QPointF top = head + QPointF(k * 0.48, -k * 2.0);
  p.drawLine(head + QPointF(k * 0.48, 0), top);
  QPainterPath flag;
  flag.moveTo(top);
  flag.cubicTo(top + QPointF(k * 0.2, k * 0.5), top + QPointF(k * 0.9, k * 0.5), top + QPointF(k * 0.7, k * 1.2));
  p.drawPath(flag);
}

void DrawPlus(QPainter& p, QPointF c, double k) {
  p.drawLine(c + QPointF(-k, 0), c + QPointF(k, 0));
  p.drawLine(c + QPointF(0, -k), c + QPointF(0, k));
}

void DrawPlayTriangle(QPainter& p, QPointF c, double k) {
  const QPointF corners[] = {c + QPointF(-k * 0.6, -k), c + QPointF(k, 0), c + QPointF(-k * 0.6, k)};
  p.drawPolygon(corners, 3);
}

void DrawSpeaker(QPainter& p, QPointF c, double k) {
  const QPointF body[] = {c + QPointF(-k * 1.4, -k * 0.45), c + QPointF(-k * 0.8, -k * 0.45),
                          c + QPointF(-k * 0.1, -k * 1.1),  c + QPointF(-k * 0.1, k * 1.1),
                          c + QPointF(-k * 0.8, k * 0.45),  c + QPointF(-k * 1.4, k * 0.45)};
  p.drawPolygon(body, 6);
  for (double r : {0.6, 1.1})
    p.drawArc(Box(c + QPointF(-k * 0.1, 0), k * r + k * 0.3, k * r + k * 0.3), -45 * 16, 90 * 16);
}

// A disk with its label and its shutter.
void DrawDisk(QPainter& p, QPointF c, double k) {
  p.drawRoundedRect(Box(c, k * 1.3, k * 1.3), k * 0.15, k * 0.15);
  p.drawRect(Box(c + QPointF(0, -k * 0.85), k * 0.7, k * 0.45));
  p.drawRect(Box(c + QPointF(0, k * 0.6), k * 0.9, k * 0.55));
}

}  // namespace

void DrawSetupWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  switch (icon) {
    case ButtonIcon::AddMusicFile:
      DrawNote(p, c + QPointF(-k * 0.4, 0), k * 0.8);
      return DrawPlus(p, c + QPointF(k * 0.9, -k * 0.8), k * 0.5);
    case ButtonIcon::PlayMusic:
      DrawNote(p, c + QPointF(-k * 0.5, 0), k * 0.8);
      return DrawPlayTriangle(p, c + QPointF(k * 0.9, k * 0.5), k * 0.55);
    case ButtonIcon::SoundEffects:
      return DrawSpeaker(p, c + QPointF(k * 0.2, 0), k);
    case ButtonIcon::SaveSettings:
      return DrawDisk(p, c, k);
    default:
      break;
  }
}

}  // namespace lumena::tools
