/*
 * Builds Motion-JPEG AVI files in memory. RiffWriter appends chunk codes with zero sizes and
 * patches each size when its chunk ends. EncodeMotionJpegAvi writes the header list, then one
 * "00dc" chunk per JPEG inside "movi" while recording offsets and sizes, then the "idx1" index
 * from those records.
 */
#include "media/mjpeg_avi.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "images/byte_writer.h"
#include "images/file_bytes.h"
#include "images/jpeg_codec.h"

namespace lumena {

namespace {

// RIFF chunks whose sizes are filled in when they end.
class RiffWriter {
 public:
  explicit RiffWriter(std::vector<uint8_t>& out) : out_(out), w_(out) {}
  void Code(std::string_view fourcc) { w_.Bytes({reinterpret_cast<const uint8_t*>(fourcc.data()), 4}); }
  ByteWriter& Writer() { return w_; }
  // Returns the offset just past the size field, which End uses to find and patch that field.
  size_t Begin(std::string_view fourcc) {
    Code(fourcc);
    w_.U32le(0);
    return out_.size();
  }
  size_t BeginList(std::string_view fourcc, std::string_view kind) {
    const size_t start = Begin(fourcc);
    Code(kind);
    return start;
  }
  void End(size_t start) {
    // The size counts the bytes after the size field, so a list's size includes its kind code; the
    // pad byte added below is not counted.
    const auto size = static_cast<uint32_t>(out_.size() - start);
    for (size_t i = 0; i < 4; ++i) out_[start - 4 + i] = static_cast<uint8_t>(size >> (8 * i));
    // RIFF chunks start on even offsets, so an odd-sized chunk is followed by one zero byte.
    if (size % 2) out_.push_back(0);
  }

 private:
  std::vector<uint8_t>& out_;
  ByteWriter w_;
};

constexpr uint32_t kHasIndex = 0x10, kKeyFrame = 0x10;

void WriteHeaders(RiffWriter& riff, size_t frames, int width, int height, int fps) {
  ByteWriter& w = riff.Writer();
  const auto count = static_cast<uint32_t>(frames);
  const auto wide = static_cast<uint32_t>(width), high = static_cast<uint32_t>(height);
  const size_t hdrl = riff.BeginList("LIST", "hdrl");
  const size_t avih = riff.Begin("avih");
  // Main AVI header fields in order: microseconds per frame (40000 at 25 frames a second), two
  // zeros, the has-index flag, frame count, no initial frames, one stream, width, height, reserved
  // words.
  for (const uint32_t v : {uint32_t(1000000 / fps), 0u, 0u, kHasIndex, count, 0u, 1u, 0u, wide, high, 0u, 0u, 0u, 0u})
    w.U32le(v);
  riff.End(avih);
  const size_t strl = riff.BeginList("LIST", "strl");
  const size_t strh = riff.Begin("strh");
  riff.Code("vids");
  riff.Code("MJPG");
  // A scale of 1 and a rate of fps give fps frames a second; the stream's length is the frame
  // count.
  for (const uint32_t v : {0u, 0u, 0u, 1u, uint32_t(fps), 0u, count, 0u, 0xFFFFFFFFu, 0u}) w.U32le(v);
  for (const uint16_t v : {uint16_t(0), uint16_t(0), uint16_t(width), uint16_t(height)}) w.U16le(v);
  riff.End(strh);
  const size_t strf = riff.Begin("strf");
  // A 40-byte bitmap header: one plane, 24 bits a pixel, MJPG compression, image size width times
  // height times three.
  for (const uint32_t v : {40u, wide, high}) w.U32le(v);
  w.U16le(1);
  w.U16le(24);
  riff.Code("MJPG");
  for (const uint32_t v : {wide * high * 3, 0u, 0u, 0u, 0u}) w.U32le(v);
  riff.End(strf);
  riff.End(strl);
  riff.End(hdrl);
}

}  // namespace

std::vector<uint8_t> EncodeMotionJpegAvi(std::span<const std::vector<uint8_t>> jpegFrames, int width, int height,
                                         int framesPerSecond) {
  std::vector<uint8_t> out;
  RiffWriter riff(out);
  const size_t file = riff.BeginList("RIFF", "AVI ");
  // At least one frame a second keeps the 1000000 / fps division defined.
  WriteHeaders(riff, jpegFrames.size(), width, height, std::max(1, framesPerSecond));
  // Index offsets count from the "movi" code.
  const size_t movi = riff.BeginList("LIST", "movi");
  const size_t moviCode = movi;
  std::vector<std::pair<uint32_t, uint32_t>> index;
  for (const std::vector<uint8_t>& jpeg : jpegFrames) {
    // The offset is taken before the chunk's code is written, so the first frame's offset is 4,
    // just past the "movi" code; odd frames' padding shows in later offsets.
    index.emplace_back(static_cast<uint32_t>(out.size() - moviCode), static_cast<uint32_t>(jpeg.size()));
    const size_t frame = riff.Begin("00dc");
    riff.Writer().Bytes(jpeg);
    riff.End(frame);
  }
  riff.End(movi);
  const size_t idx1 = riff.Begin("idx1");
  for (const auto& [offset, size] : index) {
    riff.Code("00dc");
    // Every frame is marked a key frame, with its unpadded JPEG length.
    for (const uint32_t v : {kKeyFrame, offset, size}) riff.Writer().U32le(v);
  }
  riff.End(idx1);
  riff.End(file);
  return out;
}

void WriteMotionJpegAvi(const std::filesystem::path& file, std::span<const Picture> frames, int framesPerSecond,
                        int quality) {
  std::vector<std::vector<uint8_t>> jpegs;
  jpegs.reserve(frames.size());
  for (const Picture& frame : frames) jpegs.push_back(EncodeJpeg(frame, quality));
  const int width = frames.empty() ? 0 : frames.front().Width();
  const int height = frames.empty() ? 0 : frames.front().Height();
  WriteFileBytes(file, EncodeMotionJpegAvi(jpegs, width, height, framesPerSecond));
}

}  // namespace lumena
