// The hint sounds: a soft click, a pop and a two-note chime, each well
// under half a second.
#include <array>
#include <utility>

#include "default_media.h"
#include "media/wave_file.h"
#include "sound_synth.h"

namespace fs = std::filesystem;

namespace lumena::tools {

namespace {

constexpr std::string_view kSoundFolder = "Sound";

std::vector<int16_t> Click() {
  SynthTrack track(0.05);
  track.AddNote(0, 0.05, 1800, 1.0, {{{1, 1}, {2.7, 0.4}}, 0.002, 90, 0.01});
  return track.ToPcm(0.35);
}

std::vector<int16_t> Pop() {
  SynthTrack track(0.1);
  track.AddNote(0, 0.1, 520, 1.0, {{{1, 1}, {2, 0.2}}, 0.004, 35, 0.03});
  return track.ToPcm(0.4);
}

// A bell of two notes, the second a fifth above.
std::vector<int16_t> Chime() {
  const Timbre bell{{{1, 1}, {2.76, 0.3}, {5.4, 0.1}}, 0.003, 8, 0.08};
  SynthTrack track(0.45);
  track.AddNote(0, 0.45, NoteHertz(81), 0.8, bell);
  track.AddNote(0.12, 0.33, NoteHertz(88), 0.6, bell);
  return track.ToPcm(0.4);
}

struct SoundFile {
  std::string_view name;
  std::vector<int16_t> (*make)();
};
constexpr std::array<SoundFile, 3> kSounds = {{{"Click.wav", Click}, {"Pop.wav", Pop}, {"Chime.wav", Chime}}};

// The hints that sound: the catalog and the publisher's links.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kHintSounds = {{
    {"ButtonCatalogHint", "Click.wav"},
    {"ButtonSubscribeHint", "Chime.wav"},
    {"ButtonMoreGamesHint", "Pop.wav"},
    {"ButtonTellaFriendHint", "Chime.wav"},
}};

}  // namespace

void WriteDefaultSounds(const fs::path& programFolder) {
  fs::create_directories(programFolder / kSoundFolder);
  for (const SoundFile& sound : kSounds)
    WriteWaveFile(programFolder / kSoundFolder / sound.name, sound.make(), kSynthRate, 1);
}

std::optional<std::string_view> HintSoundOf(std::string_view key) {
  for (const auto& [hint, file] : kHintSounds)
    if (hint == key) return file;
  return std::nullopt;
}

}  // namespace lumena::tools
