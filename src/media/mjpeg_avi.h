#pragma once
// Motion-JPEG AVI files: one JPEG per frame in a RIFF "AVI " file with its
// index, as the program's own clips and the tests' clips are written.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "images/picture.h"

namespace lumena {

// Frames given as JPEG files of width by height pixels; at least one frame
// a second.
std::vector<uint8_t> EncodeMotionJpegAvi(std::span<const std::vector<uint8_t>> jpegFrames, int width, int height,
                                         int framesPerSecond);
// Frames of one size, each encoded at the JPEG quality given.
void WriteMotionJpegAvi(const std::filesystem::path& file, std::span<const Picture> frames, int framesPerSecond,
                        int quality);

}  // namespace lumena
