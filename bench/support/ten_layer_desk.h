#pragma once
// A desk as a user has it while editing: ten layers on a table of 890 x 984
// shown at 200 %, each change painted into an offscreen window buffer as the
// desk window paints it.
#include <QImage>
#include <QPainter>
#include <memory>

#include "editing/editing_questions.h"
#include "editing/editing_session.h"

namespace lumena::bench {

inline Picture Pattern(int width, int height, int seed, bool holes) {
  Picture p(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool clear = holes && ((x / 16 + y / 16 + seed) % 3 == 0);
      p.At(x, y) = {static_cast<uint8_t>(x + seed * 20), static_cast<uint8_t>(y / 2 + seed),
                    static_cast<uint8_t>((x + y) / 4), static_cast<uint8_t>(clear ? 0 : 255 - (x * y) % 90)};
    }
  return p;
}

// The desk window's paint: the changed area of the desk picture drawn into
// the window's offscreen buffer.
class PaintingObserver : public DeskObserver {
 public:
  explicit PaintingObserver(const TWorkDesk*& desk) : desk_(desk) {}
  void AreaChanged(const Rect& area) override {
    const Picture& image = desk_->DeskImage();
    if (screen_.size() != QSize(image.Width(), image.Height()))
      screen_ = QImage(image.Width(), image.Height(), QImage::Format_ARGB32_Premultiplied);
    const QImage desk(image.Bytes(), image.Width(), image.Height(), image.Width() * 4, QImage::Format_ARGB32);
    QPainter painter(&screen_);
    const QRect rect(area.left, area.top, static_cast<int>(area.Width()), static_cast<int>(area.Height()));
    painter.drawImage(rect.topLeft(), desk, rect);
  }

 private:
  const TWorkDesk*& desk_;
  QImage screen_;
};

class NoQuestions : public EditingQuestions {
 public:
  bool Confirm(std::string_view) override { return false; }
  bool ConfirmText(std::string_view) override { return false; }
};

// Ten layers on a desk of 890 x 984 shown at 200 %: the portrait over the
// whole table, nine templates with holes over it; the portrait is active.
struct TenLayerDesk {
  const TWorkDesk* shown = nullptr;
  PaintingObserver observer{shown};
  TWorkDesk desk{observer, [] {
                   DeskGeometry g;
                   g.scale = 2.0;
                   g.CentreView();
                   return g;
                 }()};
  NoQuestions questions;
  EditingSession session{desk, questions};
  TLayer* portrait = nullptr;

  TenLayerDesk() {
    shown = &desk;
    desk.SetDeskVisible(true);
    for (int i = 0; i < 10; ++i) {
      auto layer = std::make_unique<TLayer>(desk);
      const bool back = i == 0;
      layer->Init(back ? Pattern(890, 984, 0, false) : Pattern(300, 260, i, true), nullptr);
      layer->SetPosition(back ? 0 : 60 * i, back ? 0 : 80 * i);
      layer->SetDepth(i);
      layer->Mask().SetPicture(layer->WorkPicture());
      layer->SetTransformMode(kModeNormal);
      if (back) portrait = layer.get();
      desk.InsertLayer(std::move(layer));
    }
    desk.RenderAll();
    desk.RefreshAll();
    desk.SetActive(desk.IndexOf(portrait));
  }
};

}  // namespace lumena::bench
