/*
 * Implements the synthesiser. A track is a buffer of doubles sized from its length at kSynthRate.
 * Each note adds its partials' sines, shaped by Envelope, into that buffer, so overlapping notes
 * mix. ToPcm then scales the whole mix to 16-bit samples.
 */
#include "sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumena::tools {

SynthTrack::SynthTrack(double seconds) : samples_(static_cast<size_t>(seconds * kSynthRate), 0.0) {}

namespace {

// Rises over the attack, decays, and fades to zero over the release.
double Envelope(double t, double length, const Timbre& timbre) {
  // With a 0.01 s attack, t = 0.005 gives rise 0.5. With a 0.03 s release and 0.015 s left, fade
  // is 0.5. A zero attack or release skips that stage.
  const double rise = timbre.attack > 0 ? std::min(1.0, t / timbre.attack) : 1.0;
  const double fall = std::exp(-timbre.decay * t);
  const double left = length - t;
  const double fade = timbre.release > 0 ? std::clamp(left / timbre.release, 0.0, 1.0) : 1.0;
  return rise * fall * fade;
}

}  // namespace

void SynthTrack::AddNote(double start, double length, double hertz, double amplitude, const Timbre& timbre) {
  // A negative start is clamped to the track's beginning. Samples that would fall past the track's
  // end are dropped by the loop's bound.
  const auto first = static_cast<size_t>(std::max(0.0, start) * kSynthRate);
  const auto count = static_cast<size_t>(length * kSynthRate);
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double t = static_cast<double>(i) / kSynthRate;
    double value = 0;
    for (const Partial& p : timbre.partials) value += p.weight * std::sin(2 * std::numbers::pi * hertz * p.ratio * t);
    samples_[first + i] += amplitude * Envelope(t, length, timbre) * value;
  }
}

std::vector<int16_t> SynthTrack::ToPcm(double peak) const {
  // Starting at 1e-9 rather than 0 keeps a silent track from dividing by zero; its samples simply
  // stay 0.
  double loudest = 1e-9;
  for (const double s : samples_) loudest = std::max(loudest, std::abs(s));
  const double scale = peak * 32767.0 / loudest;
  std::vector<int16_t> pcm(samples_.size());
  std::ranges::transform(samples_, pcm.begin(),
                         [scale](double s) { return static_cast<int16_t>(std::lround(s * scale)); });
  return pcm;
}

// Each semitone multiplies by 2^(1/12). Note 81, one octave above 69, gives 440 × 2 = 880 Hz.
double NoteHertz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

}  // namespace lumena::tools
