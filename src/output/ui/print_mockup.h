#pragma once
// The page mock-up and the preview as the print window draws them, and the
// small mirror toggle of a slot with its two looks (off and on).
#include <QImage>
#include <QWidget>
#include <functional>

#include "images/picture.h"
#include "output/print_layout.h"

namespace lumena {

// The mock-up's ground.
inline const QColor kMockupGround(248, 248, 243);

// An empty page of the layout: the ground, a black frame and the layout's lines.
QImage EmptyMockup(QSize size, int layout);
// A cell of the mock-up (or the whole preview) filled with `ground` and framed in black.
void ClearCell(QImage& page, const PageBox& cell, const QColor& ground);
// The picture fitted into the cell on white, the cell framed in black.
void DrawIntoCell(QImage& page, const PageBox& cell, const Picture& picture);

class TFlipToggle : public QWidget {
 public:
  TFlipToggle(QWidget* parent, int slot);

  bool On() const { return on_; }
  void SetOn(bool on);
  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool on_ = false;
};

}  // namespace lumena
