/*
 * Turns interleaved 16-bit PCM samples into the bytes of a WAVE file, a 44-byte RIFF header
 * followed by the samples in little-endian order, and writes them to a file in one call.
 */
#include "media/wave_file.h"

#include "images/byte_writer.h"
#include "images/file_bytes.h"

namespace lumena {

std::vector<uint8_t> EncodeWave(std::span<const int16_t> samples, int sampleRate, int channels) {
  // Counts every sample of every channel at 2 bytes each: 1000 stereo frames are 2000 samples,
  // 4000 bytes.
  const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
  const auto rate = static_cast<uint32_t>(sampleRate);
  const auto blockAlign = static_cast<uint16_t>(channels * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataSize);
  ByteWriter w(out);
  const auto code = [&w](const char* fourcc) { w.Bytes({reinterpret_cast<const uint8_t*>(fourcc), 4}); };
  code("RIFF");
  // The RIFF size counts what follows this field: the 36 remaining header bytes plus the data.
  w.U32le(36 + dataSize);
  code("WAVE");
  code("fmt ");
  w.U32le(16);
  w.U16le(1);  // PCM
  w.U16le(static_cast<uint16_t>(channels));
  w.U32le(rate);
  // Bytes per second, the rate times the block size: 44100 × 4 gives 176400 for stereo.
  w.U32le(rate * blockAlign);
  w.U16le(blockAlign);
  w.U16le(16);
  code("data");
  w.U32le(dataSize);
  for (const int16_t s : samples) w.U16le(static_cast<uint16_t>(s));
  return out;
}

void WriteWaveFile(const std::filesystem::path& file, std::span<const int16_t> samples, int sampleRate, int channels) {
  WriteFileBytes(file, EncodeWave(samples, sampleRate, channels));
}

}  // namespace lumena
