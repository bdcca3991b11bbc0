// The postcard windows' buttons: a "T" with a plus (adding a text), a drop
// of paint (the background's colour) and the three ways of placing its
// picture: stretched to the edges, tiled, centred.
#include <QPainterPath>

#include "icon_art.h"

namespace lumena::tools {

namespace {

// The bar of the "T" runs from -1.4k to 0.4k at height -1.1k, and its stem at x -0.5k reaches down
// to 1.3k. The plus sits lower right, centred at (1.0k, 0.7k) with arms of 0.5k.
void DrawAddText(QPainter& p, QPointF c, double k) {
  p.drawLine(c + QPointF(-k * 1.4, -k * 1.1), c + QPointF(k * 0.4, -k * 1.1));
  p.drawLine(c + QPointF(-k * 0.5, -k * 1.1), c + QPointF(-k * 0.5, k * 1.3));
  p.drawLine(c + QPointF(k * 0.5, k * 0.7), c + QPointF(k * 1.5, k * 0.7));
  p.drawLine(c + QPointF(k * 1.0, k * 0.2), c + QPointF(k * 1.0, k * 1.2));
}

// The outline starts at the tip, curves down the right side to (k, 0.5k), sweeps a half-ellipse
// through the bottom, and curves back up to the tip. It is filled with the pen's colour, not the
// brush, so it is solid whatever brush the caller set.
void DrawDrop(QPainter& p, QPointF c, double k) {
  QPainterPath drop;
  drop.moveTo(c + QPointF(0, -k * 1.5));
  drop.cubicTo(c + QPointF(k * 0.4, -k * 0.6), c + QPointF(k * 1.1, 0), c + QPointF(k * 1.0, k * 0.5));
  drop.arcTo(Box(c + QPointF(0, k * 0.5), k * 1.0, k * 0.9), 0, -180);
  drop.cubicTo(c + QPointF(-k * 1.1, 0), c + QPointF(-k * 0.4, -k * 0.6), c + QPointF(0, -k * 1.5));
  p.fillPath(drop, p.pen().color());
}

// Both arrows start 0.3k from the centre and point outward to 1.1k, toward the frame's sides.
void DrawStretch(QPainter& p, QPointF c, double k) {
  p.drawRect(Box(c, k * 1.4, k * 1.1));
  DrawArrow(p, c + QPointF(-k * 0.3, 0), c + QPointF(-k * 1.1, 0), k * 0.4);
  DrawArrow(p, c + QPointF(k * 0.3, 0), c + QPointF(k * 1.1, 0), k * 0.4);
}

// A 2 by 2 grid: (col - 0.5) times 1.4k puts the columns at -0.7k and 0.7k, and (row - 0.5) times
// 1.2k puts the rows at -0.6k and 0.6k.
void DrawTiles(QPainter& p, QPointF c, double k) {
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col)
      p.drawRect(Box(c + QPointF((col - 0.5) * k * 1.4, (row - 0.5) * k * 1.2), k * 0.55, k * 0.45));
}

void DrawCentred(QPainter& p, QPointF c, double k) {
  p.drawRect(Box(c, k * 1.4, k * 1.1));
  // A small block filled with the pen's colour marks the picture sitting in the middle of the
  // frame.
  p.fillRect(Box(c, k * 0.5, k * 0.4), p.pen().color());
}

}  // namespace

// Icons that belong to other windows reach the default case and draw nothing.
void DrawPostcardWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  switch (icon) {
    case ButtonIcon::AddText:
      return DrawAddText(p, c, k);
    case ButtonIcon::FillColour:
      return DrawDrop(p, c, k);
    case ButtonIcon::StretchPicture:
      return DrawStretch(p, c, k);
    case ButtonIcon::TilePicture:
      return DrawTiles(p, c, k);
    case ButtonIcon::CentrePicture:
      return DrawCentred(p, c, k);
    default:
      break;
  }
}

}  // namespace lumena::tools
