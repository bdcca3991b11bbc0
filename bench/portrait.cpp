// What a user feels in the portrait windows: in the colour calibration
// window, a click on a portrait of the desk's full size scales the whole
// working copy, and the scroll box's part is drawn again over white and
// handed to Qt as the window's paint does.
#include <benchmark/benchmark.h>

#include <iomanip>
#include <iostream>

#include "images/ui/qt_picture.h"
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

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  lumena::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Fastest run, in milliseconds per iteration.
  if (const double click = reporter.Time("CalibrationClick/"); click > 0)
    std::cout << "colour calibration click, portrait 890x984: " << std::fixed << std::setprecision(1) << click
              << " ms\n";
  benchmark::Shutdown();
  return 0;
}
