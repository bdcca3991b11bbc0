// What a user feels in the postcard window: dragging a handle of the work's
// image, each move followed by a full redraw of the card (the tiled
// background, the 1024 x 1024 image mapped onto its turned frame, two texts
// with shadows, the selection outline).
#include "output/postcard.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>

#include "output/ui/postcard_text_painter.h"
#include "support/ratio_reporter.h"

namespace {

using lumena::Picture;
using lumena::PointF;

// One timed iteration makes kMoves handle moves, each followed by a redraw.
constexpr int kSide = 1024;
constexpr int kMoves = 50;

// The red channel runs x / 4 from 0 to 255 across the 1024 columns. The left half is opaque and
// the right half has alpha 200, so the card maps partly transparent pixels too.
Picture WorkImage() {
  Picture p(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      p.At(x, y) = {static_cast<uint8_t>(x / 4), static_cast<uint8_t>(y / 4), static_cast<uint8_t>((x + y) / 8),
                    static_cast<uint8_t>(x < kSide / 2 ? 255 : 200)};
  return p;
}

// x * 4 reaches 252 and y * 5 reaches 235, so no channel wraps in uint8_t.
lumena::TPostcardBackground TiledBackground() {
  lumena::TPostcardBackground background;
  background.backgroundFromPicture = true;
  background.placeMode = lumena::PlaceMode::Tile;
  background.picture.Resize(64, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      background.picture.At(x, y) = {static_cast<uint8_t>(x * 4), 180, static_cast<uint8_t>(y * 5), 255};
  return background;
}

// Every text starts at (40, 60); only the size, shadow and turn differ.
lumena::TPostcardText Text(const char* value, int size, int shadow, lumena::ShadowDirection direction, int rotation) {
  lumena::TPostcardText text;
  text.text = value;
  text.size = size;
  text.shadowSize = shadow;
  text.shadowDirection = direction;
  text.rotation = rotation;
  text.position = {40, 60};
  return text;
}

// The image scaled to about two thirds and turned a little, the frame's
// bottom-right corner held.
struct CardInDrag {
  lumena::QtTextPainter painter;
  // painter is declared before card, so it exists when card's initializer uses it.
  lumena::TPostcard card = *lumena::TPostcard::TryOpen(WorkImage(), painter);
  Picture shown;

  // Two finished drags set up the frame: (753, 753) to (400, 400), then (460, 100) to (460, 104).
  // The last press on Frame()[4] is left down, so the benchmark's moves continue a drag of that
  // handle.
  CardInDrag() {
    card.SetBackground(TiledBackground());
    card.MousePress({753, 753});
    card.MouseMove({400, 400});
    card.MouseRelease();
    card.MousePress({460, 100});
    card.MouseMove({460, 104});
    card.MouseRelease();
    card.AddText(Text("Greetings from Lumena", 24, 4, lumena::ShadowDirection::DownRight, 15));
    card.AddText(Text("Two\nlines", 36, 8, lumena::ShadowDirection::UpLeft, 0));
    card.Select(1);
    card.MousePress(card.Frame()[4]);
  }
};

void HandleMoveRedraw(benchmark::State& state) {
  CardInDrag d;
  // Taken once, so each move's offset is move % 20 from the same point; move 25 goes 5 pixels up
  // and left.
  const PointF corner = d.card.Frame()[4];
  int move = 0;
  for (auto _ : state) {
    for (int i = 0; i < kMoves; ++i, ++move) {
      d.card.MouseMove({corner.x - move % 20, corner.y - move % 20});
      d.card.DrawCard(d.shown, lumena::CardOutline::Shown);
    }
  }
  // Reads the last card after timing, so the redraws count as used.
  benchmark::DoNotOptimize(d.shown.Pixels().data());
  state.counters["redraws_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kMoves, benchmark::Counter::kIsRate);
}
BENCHMARK(HandleMoveRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // An explicit QT_QPA_PLATFORM wins; otherwise the run needs no display. The application exists
  // before any card is made.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  lumena::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Redraws per second are kMoves * 1000 / ms per iteration; 25 ms gives 2000.
  if (const double redraw = reporter.Time("HandleMoveRedraw/"); redraw > 0)
    std::cout << "postcard redraw, work 1024x1024, card 482x481: " << static_cast<int>(kMoves * 1000.0 / redraw)
              << " per second\n";
  benchmark::Shutdown();
}
