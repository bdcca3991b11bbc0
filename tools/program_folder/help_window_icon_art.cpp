// The help window's own buttons: the tips toggle (a lit bulb) and the page
// about the program (a serif "i").
#include "icon_art.h"

namespace lumena::tools {

void DrawHelpWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  switch (icon) {
    case ButtonIcon::Tips:
      p.drawEllipse(c + QPointF(0, -k * 0.4), k * 0.9, k * 0.9);
      p.drawLine(c + QPointF(-k * 0.45, k * 0.75), c + QPointF(k * 0.45, k * 0.75));
      p.drawLine(c + QPointF(-k * 0.35, k * 1.15), c + QPointF(k * 0.35, k * 1.15));
      for (int side : {-1, 1})
        p.drawLine(c + QPointF(side * k * 1.25, -k * 1.3), c + QPointF(side * k * 1.6, -k * 1.6));
      p.drawLine(c + QPointF(0, -k * 1.55), c + QPointF(0, -k * 1.9));
      break;
    case ButtonIcon::About:
      p.drawPoint(c + QPointF(0, -k * 1.1));
      p.drawLine(c + QPointF(-k * 0.35, -k * 0.35), c + QPointF(0, -k * 0.35));
      p.drawLine(c + QPointF(0, -k * 0.35), c + QPointF(0, k * 1.1));
      p.drawLine(c + QPointF(-k * 0.45, k * 1.1), c + QPointF(k * 0.45, k * 1.1));
      break;
    default:
      break;
  }
}

}  // namespace lumena::tools
