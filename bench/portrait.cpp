// What a user feels in the portrait windows: in the colour calibration
// window, a click on a portrait of the desk's full size scales the whole
// working copy, and the scroll box's part is drawn again over white and
// handed to Qt as the window's paint does.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <iomanip>
#include <iostream>
#include <utility>

#include "images/ui/qt_picture.h"
#include "portrait/bald_head_edit.h"
#include "portrait/bald_head_window_layout.h"
#include "portrait/calibration_window_layout.h"
#include "portrait/colour_calibration.h"
#include "support/ratio_reporter.h"

namespace {

using lumena::Picture;

// A skin-toned gradient with a half-transparent border, as a laid portrait has.
Picture Portrait(int width, int height) {
  Picture p(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool border = x < 20 || y < 20 || x >= width - 20 || y >= height - 20;
      p.At(x, y) = {static_cast<uint8_t>(60 + y % 90), static_cast<uint8_t>(80 + x % 100),
                    static_cast<uint8_t>(110 + (x + y) % 120), static_cast<uint8_t>(border ? 128 : 255)};
    }
  return p;
}

void CalibrationClick(benchmark::State& state) {
  lumena::CalibrationCopy copy;
  copy.Load(Portrait(890, 984));
  Picture shown;
  const lumena::Rect box{0, 0, lumena::kCalibrationBoxWidth, lumena::kCalibrationBoxHeight};
  // Two references in turn: every click changes the whole copy.
  const lumena::CalibrationColor references[] = {{252, 217, 188}, {200, 160, 140}};
  size_t click = 0;
  for (auto _ : state) {
    copy.Click({445, 492}, references[click++ % 2]);
    copy.DrawShown(shown, box);
    benchmark::DoNotOptimize(lumena::ToQImage(shown).constBits());
  }
}

BENCHMARK(CalibrationClick)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int kEraserMoves = 200;

// The bald head's eraser dragged at radius 50, 3 pixels a move, back and
// forth over the scroll box's part of the portrait: each move rubs the disc
// over the erase view, copies its rectangle into the shown picture and
// paints only that rectangle, as the window's paint is clipped.
void BaldHeadEraserDrag(benchmark::State& state) {
  lumena::BaldHeadEdit edit(Portrait(890, 984), {401, 492});
  Picture shown;
  edit.DrawShown(shown);
  const QImage view(shown.Bytes(), shown.Width(), shown.Height(), shown.Width() * 4, QImage::Format_RGB32);
  QImage screen(lumena::kBaldHeadBoxWidth, lumena::kBaldHeadBoxHeight, QImage::Format_RGB32);
  const lumena::Point scroll{200, 250};
  int move = 0;
  lumena::Point last{scroll.x + 60, scroll.y + 80};
  for (auto _ : state) {
    for (int i = 0; i < kEraserMoves; ++i, ++move) {
      const lumena::Point at{scroll.x + 60 + move * 3 % 360, scroll.y + 80 + move / 120 % 3 * 150};
      const lumena::Rect r = edit.RubAlong(std::exchange(last, at), at, 50, lumena::EraserStroke::Erase);
      lumena::ShowArea(edit.EraseView(), shown, r);
      QPainter painter(&screen);
      painter.setClipRect(r.left - scroll.x, r.top - scroll.y, static_cast<int>(r.Width()),
                          static_cast<int>(r.Height()));
      painter.drawImage(QPoint(-scroll.x, -scroll.y), view);
    }
    benchmark::DoNotOptimize(screen.constBits());
  }
}

BENCHMARK(BaldHeadEraserDrag)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  lumena::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Fastest run, in milliseconds per iteration.
  if (const double click = reporter.Time("CalibrationClick/"); click > 0)
    std::cout << "colour calibration click, portrait 890x984: " << std::fixed << std::setprecision(1) << click
              << " ms\n";
  if (const double drag = reporter.Time("BaldHeadEraserDrag/"); drag > 0)
    std::cout << "bald-head eraser drag radius 50, portrait 890x984: " << static_cast<int>(kEraserMoves * 1000.0 / drag)
              << " moves per second\n";
  benchmark::Shutdown();
  return 0;
}
