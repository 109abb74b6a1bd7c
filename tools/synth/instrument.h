#pragma once

#include <compare>
#include <string_view>
#include <vector>

namespace pg::synth {

inline constexpr int kSampleRate = 44100;

/// One sine of an instrument's sound.
struct Partial {
  /// Its frequency over the note's.
  double ratio = 1;
  double gain = 1;
  /// Seconds in which it falls to 37 %, for an A4; higher notes fade sooner. 0 never fades.
  double decay = 0;
};

/// Noise in a band around the note's frequency.
struct Noise {
  double gain = 0;
  double decay = 0;
  /// The higher, the narrower the band.
  double resonance = 1;
};

/// A timbre: a few sines and some noise under one envelope.
struct Instrument {
  std::string_view name;
  std::vector<Partial> partials;
  Noise noise;
  double attack = 0.002;
  /// Seconds that it takes to fall silent after the note's end.
  double release = 0.1;
  /// As a share of the frequency.
  double vibratoDepth = 0;
  double vibratoRate = 5;
};

/// What is asked of an instrument. The frequency glides from the first to the last over the tone's length.
struct Tone {
  const Instrument* instrument = nullptr;
  double firstFrequency = 0;
  double lastFrequency = 0;
  double seconds = 0;

  auto operator<=>(const Tone&) const = default;
};

/// Null for an unknown name.
const Instrument* FindInstrument(std::string_view name);

/// Mono samples that begin and end in silence.
std::vector<float> Play(const Tone& tone);

}  // namespace pg::synth
