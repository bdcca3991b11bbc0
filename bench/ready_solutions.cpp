// A user double-clicks a ready solution: six elements read from their files
// and laid on a desk of ten layers, the desk painted once at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "images/element_picture.h"
#include "support/ratio_reporter.h"
#include "support/ten_layer_desk.h"
#include "templates/ready_solution_laying.h"

namespace {

namespace fs = std::filesystem;
using lumena::bench::TenLayerDesk;

// One element file and one element record are made for each i in [0, kElements).
constexpr int kElements = 6;

// Six element files of a made-up model, removed when the run ends.
struct ModelFiles {
  // The process id keeps runs in parallel from sharing a folder.
  fs::path folder = fs::temp_directory_path() / ("lumena-bench-model-" + std::to_string(::getpid()));
  std::vector<lumena::ModelElement> elements;

  ModelFiles() {
    fs::create_directories(folder / "Models");
    for (int i = 0; i < kElements; ++i) {
      // The element record names the file with a backslash, while the file is written by path join
      // under folder / "Models".
      const std::string file = "Models\\part" + std::to_string(i) + ".psd";
      lumena::SaveElementPicture(lumena::bench::Pattern(260 + 20 * i, 200 + 10 * i, i, true),
                                 folder / "Models" / ("part" + std::to_string(i) + ".psd"));
      // Element i sits at (-150 + 40i, -200 + 50i), sized 20 + 5i; i = 2 gives (-70, -100) and 30.
      const lumena::TListDB element{"0", -150 + 40 * i, -200 + 50 * i, file, "Part " + std::to_string(i), 20 + 5 * i};
      elements.push_back({file, element});
    }
  }
  ~ModelFiles() { fs::remove_all(folder); }
};

void LayModel(benchmark::State& state) {
  ModelFiles files;
  TenLayerDesk d;
  // Only the third root is set, to the folder holding "Models".
  const lumena::DataRoots roots{{}, {}, files.folder};
  lumena::PlacementAnchors anchors;
  anchors.face = {445, 450};
  for (auto _ : state) {
    // Removing the last laying's group is untimed, so each iteration lays onto the same ten
    // layers.
    state.PauseTiming();
    d.desk.DeleteGroup("", lumena::kReadySolutionType, false);
    state.ResumeTiming();
    const lumena::ReadyOutcome outcome = lumena::LayReadyElements(d.session, roots, anchors, files.elements, false);
    state.counters["laid"] = outcome.laid;
  }
}

BENCHMARK(LayModel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  lumena::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (const double lay = reporter.Time("LayModel/"); lay > 0)
    std::cout << "lay a 6-element model, 10 layers, desk 890x984: " << static_cast<int>(lay + 0.5) << " ms\n";
  benchmark::Shutdown();
  return 0;
}
