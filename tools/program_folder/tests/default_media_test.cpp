// The sounds, music and clip Lumena comes with, as the program finds them:
// the play list of the settings, the hint sounds of the text table, the
// clip in the catalog folder and beside a template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "images/file_bytes.h"
#include "media/music_list.h"
#include "platform/ini_file.h"
#include "platform/stored_path.h"
#include "templates/template_base.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;

// Folder given by the LUMENA_PROGRAM_FOLDER macro; every file these tests open is looked up under
// it.
const fs::path kFolder = LUMENA_PROGRAM_FOLDER;

// What ReadWave takes from a wave file: the header fields the tests check and the 16-bit samples,
// left zero and empty when the file is rejected.
struct Wave {
  int channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
  // Samples are counted over all channels, so the count is divided by channels and then by rate:
  // 2,646,000 stereo samples at 44100 Hz give 30 seconds. A rejected wave gives 0.0/0, which is
  // NaN, and NaN fails every comparison the tests make.
  double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
};

// Reads four bytes at at as a little-endian 32-bit value; the top byte is cast first so that
// shifting it by 24 stays unsigned. The bytes 0x10,0,0,0 give 16. at+3 must lie inside b.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// Our own waves: the 44-byte PCM header, then the samples.
Wave ReadWave(const fs::path& file) {
  const std::vector<uint8_t> b = ReadFileBytes(file);
  Wave wave;
  // A file shorter than the header, or one without the RIFF and WAVEfmt marks, comes back as an
  // empty Wave.
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt ")
    return wave;
  // These are fixed offsets of the 44-byte header: channels at 22, rate at 24, bits at 34. Only
  // the low byte of channels and bits is read.
  wave.channels = b[22];
  wave.rate = static_cast<int>(U32(b, 24));
  wave.bits = b[34];
  // The size stored at 40 is capped at the bytes actually present and then halved: a size of 1000
  // with 600 data bytes gives 300 samples, and an odd last byte is dropped.
  const size_t count = std::min<size_t>(U32(b, 40), b.size() - 44) / 2;
  // Two little-endian bytes are cast to int16_t, so 0xFF,0xFF reads as -1.
  for (size_t i = 0; i < count; ++i) wave.samples.push_back(static_cast<int16_t>(b[44 + 2 * i] | b[45 + 2 * i] << 8));
  return wave;
}

// The music flag must read false, yet the list must still hold three checked pieces, each 16-bit
// and 30 to 60 seconds long.
TEST(DefaultMedia, ThePlayListNamesThreeLoopingPiecesInTheMusicFolder) {
  const IniFile settings(kFolder / "Lumena.ini");
  EXPECT_FALSE(settings.ReadFlag("MUSIC", "PlayMusic", true));
  const std::vector<TMusicFileInfo> list = ReadMusicList(settings, kFolder / "Music");
  ASSERT_EQ(list.size(), 3u);
  for (const TMusicFileInfo& entry : list) {
    EXPECT_TRUE(entry.Checked) << entry.FileName;
    const Wave wave = ReadWave(entry.FileName);
    EXPECT_EQ(wave.bits, 16) << entry.FileName;
    EXPECT_GE(wave.Seconds(), 30) << entry.FileName;
    EXPECT_LE(wave.Seconds(), 60) << entry.FileName;
    // Stops the test before front() and back() can touch the empty vector of a rejected file.
    ASSERT_FALSE(wave.samples.empty());
    // Silence at both ends: the loop joins without a click.
    EXPECT_LT(std::abs(wave.samples.front()), 64) << entry.FileName;
    EXPECT_LT(std::abs(wave.samples.back()), 64) << entry.FileName;
  }
}

// Each line that does not start with # and holds an @ names a sound file in Sound, which must be a
// 16-bit wave shorter than half a second.
TEST(DefaultMedia, HintsThatSoundNameShortWavesOfTheSoundFolder) {
  std::ifstream texts(kFolder / "termins.txt");
  int sounding = 0;
  for (std::string line; std::getline(texts, line);) {
    const size_t at = line.find('@');
    if (line.starts_with('#') || at == std::string::npos) continue;
    ++sounding;
    const std::string file = line.substr(at + 1, line.find(';', at) - at - 1);
    const Wave wave = ReadWave(kFolder / "Sound" / file);
    EXPECT_EQ(wave.bits, 16) << line;
    EXPECT_GT(wave.Seconds(), 0) << line;
    EXPECT_LT(wave.Seconds(), 0.5) << line;
  }
  // Requires at least three sounding lines, so a missing or empty text table fails here instead of
  // passing with no checks.
  EXPECT_GE(sounding, 3);
}

TEST(DefaultMedia, TheClipIsInTheCatalogAndBesideAHairstyle) {
  const std::vector<uint8_t> clip = ReadFileBytes(kFolder / "Catalog" / "HowToLay.avi");
  ASSERT_GT(clip.size(), 12u);
  EXPECT_EQ(std::string(clip.begin() + 8, clip.begin() + 12), "AVI ");
  TTemplateBase base;
  base.LoadTemplateTypes(IniFile(kFolder / "Lumena.ini"));
  base.LoadTemplateBase(kFolder / kTemplateBaseFileName);
  int withClip = 0;
  for (const TPartInfoRecord* entry : base.TemplatesOfType(1))
    withClip += ResolveStoredPath(kFolder, ReplaceStoredExtension(entry->FileName, ".avi")).has_value();
  EXPECT_EQ(withClip, 1);
}

}  // namespace
}  // namespace lumena
