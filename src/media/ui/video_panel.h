#pragma once
// Where a clip's frames show: the frames the player hands to the panel's
// sink are drawn over black, stretched to the panel, or a text telling why
// the clip cannot play. The full-screen view is a panel of its own.
#include <QDialog>
#include <QImage>
#include <QWidget>
#include <functional>

class QVideoSink;
class QVideoFrame;

namespace lumena {

class TVideoPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TVideoPanel(QWidget* parent = nullptr);

  QVideoSink* Sink() const { return sink_; }
  // Shows the frames another panel's player hands to that panel too.
  void ShowFramesOf(const TVideoPanel& other);
  // Shown instead of the frames; empty: the frames again.
  void SetMessage(const QString& text);
  QString Message() const { return message_; }
  void Clear();
  // Frames drawn since the panel was made.
  int FramesShown() const { return framesShown_; }

  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void ShowFrame(const QVideoFrame& frame);

  QVideoSink* sink_;
  QImage frame_;
  QString message_;
  int framesShown_ = 0;
};

// The frameless view over the whole screen; a click or any key ends it.
class TVideoFullScreen : public QDialog {
  Q_OBJECT

 public:
  explicit TVideoFullScreen(QWidget* parent);
  TVideoPanel& Panel() const { return *panel_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TVideoPanel* panel_;
};

}  // namespace lumena
