// The internet services window's buttons: a globe (the publisher's site),
// an arrow into a tray (new elements), pictures going down and up (the
// gallery), two speech bubbles (the chat) and a card with its stamp.
#include <QPainterPath>

#include "icon_art.h"

namespace lumena::tools {

namespace {

void DrawGlobe(QPainter& p, QPointF c, double k) {
  p.drawEllipse(c, k * 1.4, k * 1.4);
  p.drawEllipse(c, k * 0.6, k * 1.4);
  p.drawLine(c + QPointF(-k * 1.4, 0), c + QPointF(k * 1.4, 0));
  p.drawLine(c + QPointF(-k * 1.2, -k * 0.7), c + QPointF(k * 1.2, -k * 0.7));
  p.drawLine(c + QPointF(-k * 1.2, k * 0.7), c + QPointF(k * 1.2, k * 0.7));
}

void DrawTray(QPainter& p, QPointF c, double k) {
  const QPointF tray[] = {c + QPointF(-k * 1.4, k * 0.6), c + QPointF(-k * 1.4, k * 1.4), c + QPointF(k * 1.4, k * 1.4),
                          c + QPointF(k * 1.4, k * 0.6)};
  p.drawPolyline(tray, 4);
  DrawArrow(p, c + QPointF(0, -k * 1.5), c + QPointF(0, k * 0.8), k * 0.6);
}

// A framed landscape with an arrow beside it, pointing down or up.
void DrawGalleryPicture(QPainter& p, QPointF c, double k, bool down) {
  p.drawRect(Box(c + QPointF(-k * 0.4, 0), k * 1.0, k * 0.8));
  const QPointF hill[] = {c + QPointF(-k * 1.3, k * 0.7), c + QPointF(-k * 0.6, -k * 0.1),
                          c + QPointF(-k * 0.1, k * 0.4), c + QPointF(k * 0.5, k * 0.7)};
  p.drawPolyline(hill, 4);
  const QPointF top = c + QPointF(k * 1.2, -k * 1.2), bottom = c + QPointF(k * 1.2, k * 1.2);
  DrawArrow(p, down ? top : bottom, down ? bottom : top, k * 0.5);
}

void DrawBubbles(QPainter& p, QPointF c, double k) {
  p.drawRoundedRect(Box(c + QPointF(-k * 0.4, -k * 0.5), k * 1.0, k * 0.7), k * 0.4, k * 0.4);
  p.drawRoundedRect(Box(c + QPointF(k * 0.5, k * 0.6), k * 0.9, k * 0.6), k * 0.4, k * 0.4);
  p.drawLine(c + QPointF(-k * 0.9, k * 0.2), c + QPointF(-k * 1.2, k * 0.7));
}

void DrawCard(QPainter& p, QPointF c, double k) {
  p.drawRect(Box(c, k * 1.5, k * 1.0));
  p.drawRect(Box(c + QPointF(k * 0.9, -k * 0.45), k * 0.35, k * 0.35));
  for (double y : {-k * 0.3, k * 0.15, k * 0.6}) p.drawLine(c + QPointF(-k * 1.1, y), c + QPointF(k * 0.2, y));
}

}  // namespace

void DrawInetModesWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  switch (icon) {
    case ButtonIcon::OpenSite:
      return DrawGlobe(p, c, k);
    case ButtonIcon::DownloadElements:
      return DrawTray(p, c, k);
    case ButtonIcon::DownloadGallery:
      return DrawGalleryPicture(p, c, k, true);
    case ButtonIcon::UploadGallery:
      return DrawGalleryPicture(p, c, k, false);
    case ButtonIcon::Chat:
      return DrawBubbles(p, c, k);
    case ButtonIcon::Postcard:
      return DrawCard(p, c, k);
    default:
      break;
  }
}

}  // namespace lumena::tools
