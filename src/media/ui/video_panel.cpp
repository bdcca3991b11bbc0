/*
 * Draws video frames on a black panel and builds a frameless full-screen dialog around one such
 * panel. Frames come through the panel's own sink or, through ShowFramesOf, through another
 * panel's sink. A message text, when set, is drawn instead of the frame.
 */
#include "media/ui/video_panel.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVideoFrame>
#include <QVideoSink>
#include <utility>

namespace lumena {

TVideoPanel::TVideoPanel(QWidget* parent) : QWidget(parent), sink_(new QVideoSink(this)) {
  setObjectName("Panel");
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(sink_, &QVideoSink::videoFrameChanged, this, &TVideoPanel::ShowFrame);
}

void TVideoPanel::ShowFramesOf(const TVideoPanel& other) {
  // This adds to the panel's own sink rather than replacing it, and the latest frame is drawn at
  // once, so the panel is not blank until the next frame comes.
  connect(other.sink_, &QVideoSink::videoFrameChanged, this, &TVideoPanel::ShowFrame);
  ShowFrame(other.sink_->videoFrame());
}

void TVideoPanel::ShowFrame(const QVideoFrame& frame) {
  // A frame that cannot be drawn keeps the one before on the panel.
  QImage image = frame.isValid() ? frame.toImage() : QImage();
  if (image.isNull()) return;
  frame_ = std::move(image);
  ++framesShown_;
  update();
}

void TVideoPanel::SetMessage(const QString& text) {
  message_ = text;
  update();
}

void TVideoPanel::Clear() {
  frame_ = QImage();
  message_.clear();
  update();
}

void TVideoPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  // A message takes priority over any frame, so frames show again only after Clear or an empty
  // message.
  if (!message_.isEmpty()) {
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, message_);
  } else if (!frame_.isNull()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image is stretched over the whole panel, without keeping its proportions.
    painter.drawImage(rect(), frame_);
  }
}

void TVideoPanel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (onClick) onClick();
}

TVideoFullScreen::TVideoFullScreen(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), panel_(new TVideoPanel(this)) {
  setObjectName("VideoFullScreen");
  setModal(true);
  // With no parent, the primary screen is covered.
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  setGeometry(screen->geometry());
  panel_->setGeometry(rect());
  // A click on the panel, a mouse press or a key press each closes the dialog, so exec returns on
  // the first of them.
  panel_->onClick = [this] { accept(); };
}

void TVideoFullScreen::keyPressEvent(QKeyEvent*) { accept(); }

void TVideoFullScreen::mousePressEvent(QMouseEvent*) { accept(); }

}  // namespace lumena
