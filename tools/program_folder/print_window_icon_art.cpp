// The print window's buttons: a page with each layout's lines, a folder,
// and a printer with its settings' slider.
#include "icon_art.h"

namespace lumena::tools {

namespace {

// An upright page with the lines that split it as the layout does.
void DrawPageLayout(QPainter& p, QPointF c, double k, int layout) {
  const QRectF page = Box(c, k * 1.05, k * 1.5);
  p.drawRect(page);
  const QPointF middle = page.center();
  if (layout >= 2) p.drawLine(QPointF(page.left(), middle.y()), QPointF(page.right(), middle.y()));
  if (layout == 3) p.drawLine(middle, QPointF(middle.x(), page.bottom()));
  if (layout == 4) p.drawLine(QPointF(middle.x(), page.top()), QPointF(middle.x(), page.bottom()));
}

void DrawFolder(QPainter& p, QPointF c, double k) {
  const QPointF outline[] = {c + QPointF(-k * 1.4, -k * 0.9), c + QPointF(-k * 0.5, -k * 0.9),
                             c + QPointF(-k * 0.2, -k * 0.5), c + QPointF(k * 1.4, -k * 0.5),
                             c + QPointF(k * 1.4, k * 1.0),   c + QPointF(-k * 1.4, k * 1.0)};
  p.drawPolygon(outline, 6);
  p.drawLine(c + QPointF(-k * 1.4, -k * 0.2), c + QPointF(k * 1.4, -k * 0.2));
}

// The printer of the print button, with a slider over it for its settings.
void DrawPrinterSettings(QPainter& p, QPointF c, double k) {
  p.drawRect(Box(c + QPointF(0, k * 0.5), k * 1.4, k * 0.6));
  p.drawRect(Box(c + QPointF(0, -k * 0.2), k * 0.8, k * 0.2));
  p.drawLine(c + QPointF(-k * 1.2, -k * 1.0), c + QPointF(k * 1.2, -k * 1.0));
  p.drawEllipse(c + QPointF(k * 0.4, -k * 1.0), k * 0.25, k * 0.25);
}

}  // namespace

void DrawPrintWindowIcon(QPainter& p, ButtonIcon icon, QPointF c, double k) {
  switch (icon) {
    case ButtonIcon::PageLayout1:
      return DrawPageLayout(p, c, k, 1);
    case ButtonIcon::PageLayout2:
      return DrawPageLayout(p, c, k, 2);
    case ButtonIcon::PageLayout3:
      return DrawPageLayout(p, c, k, 3);
    case ButtonIcon::PageLayout4:
      return DrawPageLayout(p, c, k, 4);
    case ButtonIcon::ChangeFolder:
      return DrawFolder(p, c, k);
    case ButtonIcon::PrintSetup:
      return DrawPrinterSettings(p, c, k);
    default:
      break;
  }
}

}  // namespace lumena::tools
