/*
 * Draws the print window's page mock-up and preview into QImages. EmptyMockup paints the ground
 * and frames each cell of a layout. ClearCell refills one cell and frames it again. DrawIntoCell
 * clears a cell to white and paints the picture fitted inside it. TFlipToggle starts hidden and
 * paints a mirror symbol whose colours follow its on state; a left press calls onClick.
 */
#include "output/ui/print_mockup.h"

#include <QMouseEvent>
#include <QPainter>

#include "images/ui/qt_picture.h"

namespace lumena {

namespace {

void Frame(QPainter& painter, const PageBox& cell) {
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  // With a 1-pixel pen Qt's outline covers width+1 pixels, so subtracting 1 keeps the frame inside
  // the cell: a 100-wide cell at 0 is framed from column 0 to 99.
  painter.drawRect(cell.left, cell.top, cell.width - 1, cell.height - 1);
}

}  // namespace

QImage EmptyMockup(QSize size, int layout) {
  QImage page(size, QImage::Format_RGB32);
  page.fill(kMockupGround);
  QPainter painter(&page);
  painter.setPen(Qt::black);
  // PartBox turns each cell's part into a pixel box for this page size.
  for (const LayoutCell& cell : CellsOf(layout)) Frame(painter, PartBox(cell.part, size.width(), size.height()));
  return page;
}

void ClearCell(QImage& page, const PageBox& cell, const QColor& ground) {
  QPainter painter(&page);
  painter.fillRect(cell.left, cell.top, cell.width, cell.height, ground);
  Frame(painter, cell);
}

void DrawIntoCell(QImage& page, const PageBox& cell, const Picture& picture) {
  ClearCell(page, cell, Qt::white);
  const PageBox drawn = FitInto(picture.Width(), picture.Height(), cell);
  QPainter painter(&page);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(drawn.left, drawn.top, drawn.width, drawn.height), ToQImage(picture));
  // The frame is drawn again after the picture, because a picture that fills the cell would
  // otherwise cover it.
  Frame(painter, cell);
}

TFlipToggle::TFlipToggle(QWidget* parent, int slot) : QWidget(parent) {
  // The slot number makes the name unique per slot, for example "ImageFlip2".
  setObjectName(QString("ImageFlip%1").arg(slot));
  setCursor(Qt::PointingHandCursor);
  // The toggle stays hidden until its owner shows it.
  hide();
}

void TFlipToggle::SetOn(bool on) {
  on_ = on;
  // update() schedules a repaint, so the new look appears.
  update();
}

// Two arrows pointing apart over a mirror line: grey on white when off,
// white on dark blue when on.
void TFlipToggle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // A half-pixel inset puts the 1-pixel antialiased border on whole pixels instead of blurring it
  // over two.
  const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(on_ ? QColor(20, 40, 120) : QColor(110, 110, 110), 1));
  painter.setBrush(on_ ? QColor(30, 60, 170) : QColor(Qt::white));
  painter.drawRoundedRect(face, 3, 3);
  const QColor ink = on_ ? QColor(Qt::white) : QColor(90, 90, 90);
  painter.setPen(QPen(ink, 1.2));
  // For a 20-pixel-wide toggle: mirror line at 10, arrows reach 7.6 to each side, and heads are
  // 3.2 long.
  const double middle = width() / 2.0, y = height() / 2.0, reach = width() * 0.38, head = width() * 0.16;
  painter.drawLine(QPointF(middle, 3), QPointF(middle, height() - 3));
  for (const double side : {-1.0, 1.0}) {
    const QPointF tip(middle + side * reach, y);
    // Each shaft starts 1.5 pixels off the mirror line, so the arrows do not touch it.
    painter.drawLine(QPointF(middle + side * 1.5, y), tip);
    painter.drawLine(tip, tip + QPointF(-side * head, -head));
    painter.drawLine(tip, tip + QPointF(-side * head, head));
  }
}

void TFlipToggle::mousePressEvent(QMouseEvent* event) {
  // The press does not change on_ itself; onClick may be empty, and the look changes only through
  // SetOn.
  if (event->button() == Qt::LeftButton && onClick) onClick();
}

}  // namespace lumena
