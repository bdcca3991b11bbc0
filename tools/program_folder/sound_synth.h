#pragma once
// A small additive synthesiser for the sounds and music Lumena comes with:
// notes of a few sine partials under an envelope that starts and ends at
// silence, so that every sound and every loop begins and ends cleanly.
#include <cstdint>
#include <vector>

namespace lumena::tools {

inline constexpr int kSynthRate = 22050;

struct Partial {
  double ratio;   // of the note's frequency
  double weight;  // of the note's amplitude
};

struct Timbre {
  std::vector<Partial> partials;
  double attack = 0.01;   // seconds
  double decay = 0.0;     // exponential decay rate per second; 0: held
  double release = 0.03;  // seconds of fade before the note's end
};

// A mono track of samples in -1..1 (sums may pass that until scaled).
class SynthTrack {
 public:
  explicit SynthTrack(double seconds);
  // Adds a note from `start` for `length` seconds; it ends at silence.
  void AddNote(double start, double length, double hertz, double amplitude, const Timbre& timbre);
  // Scaled so that the loudest sample reaches `peak` (0..1) of full scale.
  std::vector<int16_t> ToPcm(double peak) const;

 private:
  std::vector<double> samples_;
};

// The frequency of a MIDI note number (69 = A 440 Hz).
double NoteHertz(int midiNote);

}  // namespace lumena::tools
