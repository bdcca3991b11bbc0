// The background pieces: a melody over held chords and a walking bass, one
// chord a bar, ending on the home chord with every note faded out inside
// the piece, so that the play list loops without a click.
#include <algorithm>
#include <array>
#include <cstdint>

#include "default_media.h"
#include "media/music_list.h"
#include "media/wave_file.h"
#include "sound_synth.h"

namespace fs = std::filesystem;

namespace lumena::tools {

namespace {

constexpr std::string_view kMusicFolder = "Music";

struct Piece {
  std::string_view file;
  int bpm;
  int tonic;  // MIDI note of the home key's middle octave
  bool minor;
  std::array<int, 4> degrees;  // the chords of four bars, as scale degrees
  int bars;
  uint32_t seed;
};

constexpr std::array<Piece, 3> kPieces = {{
    {"MorningLight.wav", 92, 60, false, {0, 4, 5, 3}, 16, 11},
    {"QuietGarden.wav", 76, 57, true, {0, 5, 2, 6}, 12, 23},
    {"EveningWalk.wav", 104, 65, false, {0, 5, 1, 4}, 20, 37},
}};

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

// Rhythms of one bar, in beats.
constexpr std::array<std::array<double, 4>, 5> kRhythms = {{
    {1, 1, 1, 1},
    {2, 1, 1, 0},
    {1, 1, 2, 0},
    {1.5, 0.5, 2, 0},
    {1, 0.5, 0.5, 2},
}};

const Timbre kLead{{{1, 1}, {2, 0.25}, {3, 0.1}}, 0.02, 1.6, 0.05};
const Timbre kPad{{{1, 1}, {2, 0.15}}, 0.35, 0.0, 0.4};
const Timbre kBass{{{1, 1}, {2, 0.3}}, 0.02, 1.0, 0.08};

// A repeatable sequence of small numbers.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed) {}
  int Roll(int sides) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 16) % static_cast<uint32_t>(sides));
  }

 private:
  uint32_t state_;
};

class Composer {
 public:
  explicit Composer(const Piece& piece)
      : piece_(piece), beat_(60.0 / piece.bpm), track_(piece.bars * 4 * 60.0 / piece.bpm), dice_(piece.seed) {}

  std::vector<int16_t> Compose() {
    for (int bar = 0; bar < piece_.bars; ++bar) {
      const bool last = bar == piece_.bars - 1;
      const int chord = last ? 0 : piece_.degrees[static_cast<size_t>(bar % 4)];
      const double start = bar * 4 * beat_;
      Chord(start, chord);
      Bass(start, chord, last);
      Melody(start, chord, last);
    }
    return track_.ToPcm(0.5);
  }

 private:
  // The MIDI note of a scale degree counted from the tonic (any sign).
  int Note(int degree) const {
    const auto& scale = piece_.minor ? kMinor : kMajor;
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    return piece_.tonic + 12 * octave + scale[static_cast<size_t>(degree - 7 * octave)];
  }

  void Chord(double start, int chord) {
    for (int step = 0; step < 3; ++step)
      track_.AddNote(start, 4 * beat_, NoteHertz(Note(chord + 2 * step)), 0.16, kPad);
  }

  void Bass(double start, int chord, bool last) {
    const int root = Note(chord - 14);
    if (last) return track_.AddNote(start, 4 * beat_, NoteHertz(root), 0.5, kBass);
    track_.AddNote(start, 2 * beat_, NoteHertz(root), 0.5, kBass);
    track_.AddNote(start + 2 * beat_, 2 * beat_, NoteHertz(Note(chord - 10)), 0.45, kBass);
  }

  // Each bar begins on a tone of its chord and wanders by steps.
  void Melody(double start, int chord, bool last) {
    if (last) return track_.AddNote(start, 4 * beat_, NoteHertz(Note(7)), 0.5, kLead);
    degree_ = chord + 7 + 2 * dice_.Roll(3);
    if (degree_ > 13) degree_ -= 7;
    double at = start;
    for (const double beats : kRhythms[static_cast<size_t>(dice_.Roll(static_cast<int>(kRhythms.size())))]) {
      if (beats <= 0) break;
      track_.AddNote(at, beats * beat_, NoteHertz(Note(degree_)), 0.45, kLead);
      at += beats * beat_;
      degree_ = std::clamp(degree_ + dice_.Roll(5) - 2, 5, 13);
    }
  }

  const Piece& piece_;
  double beat_;
  SynthTrack track_;
  Dice dice_;
  int degree_ = 7;
};

}  // namespace

void WriteDefaultMusic(const fs::path& programFolder) {
  fs::create_directories(programFolder / kMusicFolder);
  for (const Piece& piece : kPieces)
    WriteWaveFile(programFolder / kMusicFolder / piece.file, Composer(piece).Compose(), kSynthRate, 1);
}

std::string MusicSettingsLines() {
  std::string lines;
  int n = 0;
  for (const Piece& piece : kPieces)
    lines += "File" + std::to_string(++n) + "=" + std::string(kMusicPathToken) + std::string(piece.file) + ";1;\r\n";
  return lines;
}

}  // namespace lumena::tools
