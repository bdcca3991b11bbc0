// What a user feels while editing: a hue-slider drag and a brush stroke on a
// desk of ten layers, each step through the whole path (the action, the
// layer's RenderDesk, ComposeArea of its area, and the window's paint of
// that area into an offscreen buffer, as the desk window paints it).
#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>

#include "support/ratio_reporter.h"
#include "support/ten_layer_desk.h"
#include "work/paint_stroke.h"

namespace {

using lumena::Pixel;
using lumena::bench::TenLayerDesk;

constexpr int kSliderSteps = 200;
constexpr int kStrokeDabs = 100;

void SliderDrag(benchmark::State& state) {
  TenLayerDesk d;
  int value = 100;
  for (auto _ : state) {
    for (int step = 0; step < kSliderSteps; ++step) {
      value = value >= 199 ? 1 : value + 1;
      d.session.ChangeParameter(lumena::ColourField::Hue, value);
    }
  }
  state.counters["steps_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kSliderSteps, benchmark::Counter::kIsRate);
}

void BrushStroke(benchmark::State& state) {
  TenLayerDesk d;
  d.session.SetLayerMode(lumena::LayerMode::Paint);
  for (auto _ : state) {
    lumena::PaintStroke stroke(d.desk, *d.portrait, lumena::PaintTool::Brush, false, {50, 60}, Pixel{40, 90, 200, 255},
                               {100, 100});
    for (int dab = 1; dab <= kStrokeDabs; ++dab) stroke.MoveTo({100 + dab * 6, 100 + dab * 7});
    stroke.Finish();
  }
  state.counters["dabs_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kStrokeDabs, benchmark::Counter::kIsRate);
}

BENCHMARK(SliderDrag)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BrushStroke)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  lumena::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Fastest run, in milliseconds per iteration.
  const double drag = reporter.Time("SliderDrag/"), stroke = reporter.Time("BrushStroke/");
  if (drag > 0)
    std::cout << "slider drag, 10 layers, desk 890x984 at 200%: " << static_cast<int>(kSliderSteps * 1000.0 / drag)
              << " steps per second\n";
  if (stroke > 0)
    std::cout << "brush stroke radius 50, 10 layers: " << static_cast<int>(kStrokeDabs * 1000.0 / stroke)
              << " dabs per second\n";
  benchmark::Shutdown();
  return 0;
}
