// Our Motion-JPEG AVI files as a reader we did not write sees them, and
// their index pointing at every frame.
#include "media/mjpeg_avi.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;

// What gst-discoverer-1.0 tells of a file; nothing when it is missing.
std::optional<std::string> Discover(const fs::path& file) {
  // Returns nullopt when the tool is absent, so the test can skip instead of failing.
  if (!fs::exists("/usr/bin/gst-discoverer-1.0")) return std::nullopt;
  // stderr is merged into the pipe so that warnings and errors reach the text the test searches.
  FILE* pipe = ::popen(("/usr/bin/gst-discoverer-1.0 -v '" + file.string() + "' 2>&1").c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string output;
  char buffer[4096];
  // Reads until fread returns 0 at the end of the output.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  ::pclose(pipe);
  return output;
}

// Frames differ only in red, 40 per frame index, truncated to 8 bits: frame 7 gives 280, stored as
// 24.
std::vector<Picture> Frames(int width, int height, int count) {
  std::vector<Picture> frames;
  for (int f = 0; f < count; ++f) {
    Picture& picture = frames.emplace_back(width, height);
    for (Pixel& p : picture.Pixels()) p = {static_cast<uint8_t>(40 * f), 90, 200, 255};
  }
  return frames;
}

// RIFF stores sizes little-endian; the top byte is widened to uint32_t before its shift so that
// its high bit does not land in the sign bit of an int.
uint32_t U32At(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}
std::string CodeAt(const std::vector<uint8_t>& bytes, size_t at) {
  return {bytes.begin() + at, bytes.begin() + at + 4};
}

struct Clip {
  int width, height, frames, fps;
  std::string duration;  // as the reader prints it
};
const Clip kClips[] = {
    {64, 48, 15, 10, "0:00:01.500000000"},
    {320, 240, 3, 25, "0:00:00.120000000"},
    {33, 17, 1, 5, "0:00:00.200000000"},  // odd sizes: chunks padded
};

TEST(MotionJpegAvi, AnOutsideReaderSeesTheSizeLengthAndCodec) {
  testing::TempFolder folder;
  for (const Clip& c : kClips) {
    const fs::path file = folder / ("clip" + std::to_string(c.width) + ".avi");
    WriteMotionJpegAvi(file, Frames(c.width, c.height, c.frames), c.fps, 80);
    const std::optional<std::string> told = Discover(file);
    // The skip happens on the first clip, before any expectation, when the tool cannot be run.
    if (!told) GTEST_SKIP() << "gst-discoverer-1.0 is not installed (scripts/setup.sh)";
    EXPECT_NE(told->find("Duration: " + c.duration), std::string::npos) << *told;
    EXPECT_NE(told->find("JPEG"), std::string::npos) << *told;
    EXPECT_NE(told->find("Width: " + std::to_string(c.width) + "\n"), std::string::npos) << *told;
    EXPECT_NE(told->find("Height: " + std::to_string(c.height) + "\n"), std::string::npos) << *told;
    // "rror" catches both "Error" and "error" in the reader's output.
    EXPECT_EQ(told->find("rror"), std::string::npos) << *told;
  }
}

TEST(MotionJpegAvi, TheIndexPointsAtEveryFrame) {
  for (const Clip& c : kClips) {
    std::vector<std::vector<uint8_t>> jpegs;
    // Payloads are 11 + f bytes, each filled with f, so their lengths alternate odd and even (11,
    // 12, 13 ...) and every other chunk needs a pad byte.
    for (int f = 0; f < c.frames; ++f) jpegs.push_back(std::vector<uint8_t>(static_cast<size_t>(11 + f), uint8_t(f)));
    const std::vector<uint8_t> avi = EncodeMotionJpegAvi(jpegs, c.width, c.height, c.fps);
    ASSERT_EQ(CodeAt(avi, 0), "RIFF");
    // The RIFF size counts everything after its own 8-byte code and size.
    EXPECT_EQ(U32At(avi, 4), avi.size() - 8);
    const size_t movi = std::string(avi.begin(), avi.end()).find("movi");
    const size_t idx1 = std::string(avi.begin(), avi.end()).find("idx1");
    ASSERT_NE(movi, std::string::npos);
    // Each idx1 entry is 16 bytes (code, flags, offset, size), so the chunk holds 16 × frames
    // bytes; an entry's offset sits at +8 and its size at +12.
    ASSERT_EQ(U32At(avi, idx1 + 4), 16u * jpegs.size());
    for (size_t f = 0; f < jpegs.size(); ++f) {
      const size_t entry = idx1 + 8 + 16 * f;
      // Offsets count from the "movi" code itself, so the first chunk, right after that code, is
      // at offset 4.
      const size_t at = movi + U32At(avi, entry + 8);
      EXPECT_EQ(CodeAt(avi, at), "00dc") << f;
      // The chunk's size field holds the payload length without its pad byte.
      ASSERT_EQ(U32At(avi, at + 4), jpegs[f].size()) << f;
      EXPECT_EQ(U32At(avi, entry + 12), jpegs[f].size()) << f;
      EXPECT_TRUE(std::equal(jpegs[f].begin(), jpegs[f].end(), avi.begin() + static_cast<std::ptrdiff_t>(at + 8)));
      // With an 11-byte first frame the second chunk starts at 4 + 8 + 11 + 1 = 24: the pad keeps
      // it even.
      EXPECT_EQ((at - movi) % 2, 0u) << "chunks start on even offsets";
    }
  }
}

}  // namespace
}  // namespace lumena
