#pragma once
// 16-bit PCM wave files: the hint sounds and music the program comes with,
// and the sounds tests play.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace lumena {

// A RIFF "WAVE" file of interleaved 16-bit samples.
std::vector<uint8_t> EncodeWave(std::span<const int16_t> samples, int sampleRate, int channels);
void WriteWaveFile(const std::filesystem::path& file, std::span<const int16_t> samples, int sampleRate, int channels);

}  // namespace lumena
