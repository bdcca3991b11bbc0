#include "images/sane_scanner.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sane/sane.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "images/images_test_support.h"
#include "images/sane_options.h"
#include "support/temp_folder.h"

// The test backend's reader thread, cancelled while it writes, keeps its
// picture buffer: a leak of the backend's own, told apart by its library.
extern "C" const char* __lsan_default_suppressions() { return "leak:libsane-test\n"; }

namespace lumena {
namespace {

// The test backend stops its reader thread by cancelling it at any point,
// possibly in the middle of an allocation: the thread then hangs at its exit
// on the allocator's lock. Under AddressSanitizer that happens every time, so
// scans that end early run in the plain build only; there it happens rarely,
// and such a scan runs in a child process under a time limit (below).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReaderThreadsCancelSafely = false;
#else
constexpr bool kReaderThreadsCancelSafely = true;
#endif

// Runs a scan that ends early in a child process and gives back what it
// told; a child hung by the backend's reader is killed and the scan tried
// again, so that only our own faults fail a test.
std::string InWatchedChild(const std::function<std::string()>& scan) {
  using namespace std::chrono;
  for (int attempt = 0; attempt < 3; ++attempt) {
    int ends[2];
    if (::pipe(ends) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ends[0]);
      const std::string told = scan();
      const bool written = ::write(ends[1], told.data(), told.size()) == static_cast<ssize_t>(told.size());
      ::_exit(written ? 0 : 1);
    }
    ::close(ends[1]);
    const auto deadline = steady_clock::now() + seconds(30);
    std::string told;
    bool hung = false;
    for (;;) {
      const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
      pollfd watch{ends[0], POLLIN, 0};
      if (left <= 0 || ::poll(&watch, 1, static_cast<int>(left)) <= 0) {
        hung = true;
        break;
      }
      char chunk[512];
      const ssize_t n = ::read(ends[0], chunk, sizeof chunk);
      if (n <= 0) break;
      told.append(chunk, static_cast<size_t>(n));
    }
    ::close(ends[0]);
    if (hung) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!hung) return told;
  }
  return "the scan hung three times";
}

// SANE unloads its backends at sane_exit, and a leak in an unloaded library
// has no name; the test backend, beside SANE's library, stays loaded.
void KeepTestBackendLoaded() {
  Dl_info library{};
  if (!::dladdr(reinterpret_cast<void*>(&sane_init), &library) || !library.dli_fname) return;
  const auto backend = std::filesystem::path(library.dli_fname).parent_path() / "sane" / "libsane-test.so.1";
  EXPECT_NE(::dlopen(backend.c_str(), RTLD_LAZY | RTLD_NODELETE), nullptr) << backend;
}

// SANE takes SANE_CONFIG_DIR at the first sane_init of the process, so one
// folder serves every test; the test backend reads its test.conf at every
// sane_init, so each test writes its own settings there.
const testing::TempFolder& ConfigFolderSlot() {
  static const testing::TempFolder folder;
  static const bool ready = [] {
    KeepTestBackendLoaded();
    return ::setenv("SANE_CONFIG_DIR", folder.Path().c_str(), 1) == 0;
  }();
  EXPECT_TRUE(ready);
  return folder;
}

// The test device's colour pattern at 50 dpi on its 80 x 100 mm area.
constexpr int kWidth = 157;
constexpr int kHeight = 196;

// Every setting a test changes, at its first value: the backend, kept
// loaded, keeps the values of the last test.conf it read otherwise.
constexpr std::string_view kBaseSettings =
    "test-picture \"Color pattern\"\nresolution 50\ndepth 8\nhand-scanner false\nthree-pass false\n"
    "read-limit false\n";

void UseTestDevices(std::string_view settings = {}) {
  const testing::TempFolder& folder = ConfigFolderSlot();
  folder.Write("dll.conf", "test\n");
  folder.Write("test.conf", std::string(kBaseSettings) + std::string(settings));
}

std::optional<Picture> Scan(const ScanRequest& request = {}, const ScanProgress& progress = {}) {
  std::atomic<bool> cancel = false;
  return ScanPicture("test:0", request, progress, cancel);
}

bool AllOpaque(const Picture& p) {
  return std::all_of(p.Pixels().begin(), p.Pixels().end(), [](Pixel x) { return x.a == 255; });
}
bool AllEqual(const Picture& p) {
  return std::all_of(p.Pixels().begin(), p.Pixels().end(), [&](Pixel x) { return x == p.Pixels()[0]; });
}
bool AllGrey(const Picture& p) {
  return std::all_of(p.Pixels().begin(), p.Pixels().end(), [](Pixel x) { return x.r == x.g && x.g == x.b; });
}
bool AllBlackOrWhite(const Picture& p) {
  return std::all_of(p.Pixels().begin(), p.Pixels().end(), [](Pixel x) { return x.r == 0 || x.r == 255; });
}

TEST(SaneScannerTest, ListsTheDevicesOfThePrivateConfiguration) {
  UseTestDevices();
  const std::vector<ScannerDevice> devices = ListScanners();
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices[0].name, "test:0");
  EXPECT_EQ(devices[1].name, "test:1");
  for (const ScannerDevice& d : devices) {
    EXPECT_EQ(d.vendor, "Noname");
    EXPECT_EQ(d.model, "frontend-tester");
    EXPECT_EQ(d.type, "virtual device");
    EXPECT_EQ(d.label, "Noname frontend-tester");
  }
}

TEST(SaneScannerTest, ScansOfTheTestDeviceBecomeOpaquePicturesOfTheAnnouncedSize) {
  enum class Look { Colour, Grey, BlackAndWhite };
  struct Case {
    std::string settings;
    ScanRequest request;
    int width, height;
    Look look;
  };
  const std::vector<Case> cases = {
      {"", {}, kWidth, kHeight, Look::Colour},
      {"depth 16\n", {}, kWidth, kHeight, Look::Colour},
      {"three-pass true\n", {}, kWidth, kHeight, Look::Colour},
      {"hand-scanner true\n", {}, 216, 334, Look::Colour},  // 11 cm wide, lines unknown
      {"resolution 100\n", {ScanMode::Color, 50}, kWidth, kHeight, Look::Colour},
      {"", {ScanMode::Color, 25}, 78, 98, Look::Colour},
      {"", {ScanMode::Gray, {}}, kWidth, kHeight, Look::Grey},
      {"depth 16\n", {ScanMode::Gray, {}}, kWidth, kHeight, Look::Grey},
      {"depth 1\n", {ScanMode::Gray, {}}, kWidth, kHeight, Look::BlackAndWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings + " mode " + std::to_string(static_cast<int>(c.request.mode)));
    UseTestDevices(c.settings);
    const std::optional<Picture> picture = Scan(c.request);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->Width(), c.width);
    EXPECT_EQ(picture->Height(), c.height);
    EXPECT_TRUE(AllOpaque(*picture));
    EXPECT_FALSE(AllEqual(*picture));
    EXPECT_EQ(AllGrey(*picture), c.look != Look::Colour);
    if (c.look == Look::BlackAndWhite) {
      EXPECT_TRUE(AllBlackOrWhite(*picture));
    }
  }
}

// A PNM picture as scanimage writes it: 16-bit samples big-endian, a set
// bit black in a bitmap.
Picture ParsePnm(const std::string& bytes) {
  std::istringstream in(bytes);
  std::string magic;
  int width = 0, height = 0, maxValue = 1;
  in >> magic >> std::ws;
  while (in.peek() == '#') in.ignore(1 << 20, '\n');
  in >> width >> height;
  if (magic != "P4") in >> maxValue;
  in.get();
  const std::string data(std::istreambuf_iterator<char>(in), {});
  const size_t step = maxValue > 255 ? 2 : 1, channels = magic == "P6" ? 3 : 1;
  const size_t bitmapLine = (static_cast<size_t>(width) + 7) / 8;
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t at = (static_cast<size_t>(y) * width + x) * channels * step;
      const auto sample = [&](size_t k) { return static_cast<uint8_t>(data.at(at + k * step)); };
      if (magic == "P6") {
        picture.At(x, y) = {sample(2), sample(1), sample(0), 255};
      } else if (magic == "P5") {
        picture.At(x, y) = {sample(0), sample(0), sample(0), 255};
      } else {
        const bool black = (data.at(y * bitmapLine + x / 8) >> (7 - x % 8)) & 1;
        picture.At(x, y) = black ? kOpaqueBlack : kOpaqueWhite;
      }
    }
  }
  return picture;
}

// Scanimage, SANE's own front end, scanning the test device: pictures to
// compare with.
std::optional<Picture> ScanimagePicture(const std::string& arguments) {
  const test::CommandResult result =
      test::RunCommand("/usr/bin/scanimage -d test:0 --format=pnm " + arguments + " 2>/dev/null");
  if (result.exitCode != 0) return std::nullopt;
  return ParsePnm(result.output);
}

TEST(SaneScannerTest, ScansMatchWhatScanimageReadsFromTheSameDevice) {
  struct Case {
    std::string settings;
    ScanMode mode;
    std::string arguments;
  };
  const std::vector<Case> cases = {
      {"", ScanMode::Color, "--mode Color"},
      {"depth 16\n", ScanMode::Color, "--mode Color"},
      {"three-pass true\n", ScanMode::Color, "--mode Color"},
      {"hand-scanner true\n", ScanMode::Color, "--mode Color"},
      {"", ScanMode::Gray, "--mode Gray"},
      {"depth 16\n", ScanMode::Gray, "--mode Gray"},
      {"depth 1\n", ScanMode::Gray, "--mode Gray"},
  };
  for (const Case& c : cases) {
    UseTestDevices(c.settings);
    const std::optional<Picture> expected = ScanimagePicture(c.arguments);
    ASSERT_TRUE(expected.has_value()) << c.settings;
    EXPECT_EQ(Scan({c.mode, {}}), expected) << c.settings << c.arguments;
  }
}

TEST(SaneScannerTest, ProgressGrowsToAHundredOverAllFrames) {
  for (const char* settings : {"", "three-pass true\n", "depth 16\n"}) {
    UseTestDevices("read-limit true\nread-limit-size 4096\n" + std::string(settings));
    std::vector<int> told;
    ASSERT_TRUE(Scan({}, [&](int percent) { told.push_back(percent); }).has_value());
    // About 22 reads of 4 KiB for 90 KiB, each a few percent further.
    EXPECT_GE(told.size(), 20u) << settings;
    EXPECT_GE(told.front(), 0);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end())) << settings;
    EXPECT_EQ(std::adjacent_find(told.begin(), told.end()), told.end()) << "each share told once";
    EXPECT_EQ(told.back(), 100);
  }
}

TEST(SaneScannerTest, ProgressOfADeviceThatDoesNotKnowItsLinesIsUnknownUntilTheEnd) {
  UseTestDevices("hand-scanner true\n");
  std::vector<int> told;
  ASSERT_TRUE(Scan({}, [&](int percent) { told.push_back(percent); }).has_value());
  EXPECT_EQ(told, (std::vector<int>{kScanProgressUnknown, 100}));
}

TEST(SaneScannerTest, CancellingEndsTheScanWithNothingAndTheDeviceScansAgain) {
  if (!kReaderThreadsCancelSafely) GTEST_SKIP() << "the test backend's cancelled reader hangs AddressSanitizer";
  UseTestDevices("read-limit true\nread-limit-size 4096\n");
  for (const bool beforeStart : {false, true}) {
    // Nothing scanned, the progress reports, the lines of a scan after it.
    const std::string told = InWatchedChild([&] {
      std::atomic<bool> cancel = beforeStart;
      int reports = 0;
      const ScanProgress cancelAtFirst = [&](int) {
        ++reports;
        cancel = true;
      };
      const bool nothing = !ScanPicture("test:0", {}, cancelAtFirst, cancel).has_value();
      const std::optional<Picture> again = Scan();
      return std::to_string(nothing) + " " + std::to_string(reports) + " " +
             std::to_string(again ? again->Height() : -1);
    });
    EXPECT_EQ(told, "1 " + std::to_string(beforeStart ? 0 : 1) + " " + std::to_string(kHeight));
  }
}

TEST(SaneScannerTest, FailuresNameTheDeviceAndGiveSanesText) {
  struct Case {
    std::string settings;
    std::string device;
    SANE_Status status;
  };
  const std::vector<Case> cases = {
      {"", "nosuch:0", SANE_STATUS_INVAL},
      {"read-status-code \"SANE_STATUS_IO_ERROR\"\n", "test:0", SANE_STATUS_IO_ERROR},
      {"read-status-code \"SANE_STATUS_JAMMED\"\n", "test:0", SANE_STATUS_JAMMED},
  };
  for (const Case& c : cases) {
    if (c.device == "test:0" && !kReaderThreadsCancelSafely) continue;  // a failed read cancels the reader
    UseTestDevices(c.settings);
    // The device the error names, then its text.
    const std::string told = InWatchedChild([&] {
      std::atomic<bool> cancel = false;
      try {
        ScanPicture(c.device, {}, {}, cancel);
        return std::string("scanned");
      } catch (const EScanError& e) {
        return e.DeviceName() + "\n" + e.what();
      }
    });
    EXPECT_EQ(told.substr(0, told.find('\n')), c.device) << told;
    EXPECT_NE(told.find("\"" + c.device + "\""), std::string::npos) << told;
    EXPECT_NE(told.find(sane_strstatus(c.status)), std::string::npos) << told;
  }
  UseTestDevices();
  EXPECT_TRUE(Scan().has_value()) << "SANE was closed after each failure";
}

TEST(SaneScannerTest, AResolutionMovesToTheNearestTheDeviceAllows) {
  const SANE_Range range{100, 1200, 50};
  const SANE_Word list[] = {3, 75, 150, 300};
  SANE_Option_Descriptor ranged{};
  ranged.constraint_type = SANE_CONSTRAINT_RANGE;
  ranged.constraint.range = &range;
  SANE_Option_Descriptor listed{};
  listed.constraint_type = SANE_CONSTRAINT_WORD_LIST;
  listed.constraint.word_list = list;
  SANE_Option_Descriptor free{};
  const std::vector<std::tuple<const SANE_Option_Descriptor*, SANE_Word, SANE_Word>> cases = {
      {&ranged, 50, 100}, {&ranged, 5000, 1200}, {&ranged, 174, 150},  {&ranged, 176, 200}, {&ranged, 1190, 1200},
      {&listed, 10, 75},  {&listed, 200, 150},   {&listed, 9000, 300}, {&free, 123, 123},
  };
  for (const auto& [option, asked, expected] : cases) EXPECT_EQ(NearestAllowed(*option, asked), expected) << asked;
}

}  // namespace
}  // namespace lumena
