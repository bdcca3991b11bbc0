#pragma once
// A preview in a list of previews: its picture stretched over it or fitted
// into it on white, with the mouse's clicks reported and whether Ctrl was
// held.
#include <QImage>
#include <QWidget>
#include <functional>

namespace lumena {

class TPreviewImage : public QWidget {
 public:
  enum class Fit { Stretch, KeepProportions };
  TPreviewImage(QWidget* parent, QImage picture, Fit fit);

  std::function<void(bool ctrl)> onClick;
  std::function<void(bool ctrl)> onDoubleClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  Fit fit_;
};

}  // namespace lumena
