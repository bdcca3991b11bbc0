#pragma once
// A small Motion-JPEG AVI file for tests of video playing: frames of one
// colour each, fading from black.
#include <filesystem>
#include <vector>

#include "media/mjpeg_avi.h"

namespace lumena::testing {

inline void WriteMotionJpegAvi(const std::filesystem::path& file, int width, int height, int frames, int fps) {
  std::vector<Picture> pictures;
  for (int f = 0; f < frames; ++f) {
    Picture& picture = pictures.emplace_back(width, height);
    for (Pixel& p : picture.Pixels()) p = {static_cast<uint8_t>(f * 255 / frames), 120, 200, 255};
  }
  lumena::WriteMotionJpegAvi(file, pictures, fps, 80);
}

}  // namespace lumena::testing
