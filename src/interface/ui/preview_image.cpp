/*
 * Paints a preview picture on white, either stretched over the whole widget or centred with its
 * proportions kept, shrunk only when it would not fit. Left clicks and double clicks go to the
 * optional callbacks, together with whether Ctrl was held.
 */
#include "interface/ui/preview_image.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumena {

namespace {

bool CtrlHeld(const QMouseEvent* event) { return event->modifiers().testFlag(Qt::ControlModifier); }

}  // namespace

TPreviewImage::TPreviewImage(QWidget* parent, QImage picture, Fit fit)
    : QWidget(parent), picture_(std::move(picture)), fit_(fit) {}

void TPreviewImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (picture_.isNull()) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Stretch ignores the picture's aspect ratio.
  if (fit_ == Fit::Stretch) return painter.drawImage(rect(), picture_);
  // A picture smaller than the preview keeps its size.
  QSize size = picture_.size();
  // e.g. a 400x200 picture in a 100x100 preview scales to 100x50 and is drawn at (0, 25).
  if (size.width() > width() || size.height() > height()) size.scale(this->size(), Qt::KeepAspectRatio);
  const QRect place(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
  painter.drawImage(place, picture_);
}

void TPreviewImage::mousePressEvent(QMouseEvent* event) {
  // Nothing happens unless the matching callback is set.
  if (event->button() == Qt::LeftButton && onClick) onClick(CtrlHeld(event));
}

void TPreviewImage::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick(CtrlHeld(event));
}

}  // namespace lumena
