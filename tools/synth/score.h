#pragma once

#include <string>
#include <vector>

#include "synth/instrument.h"

namespace pg::synth {

struct Note {
  Tone tone;
  double startSeconds = 0;
  double gain = 1;
  /// From -1, left, to 1, right.
  double pan = 0;
};

/// A sound effect or a piece of music.
struct Score {
  std::vector<Note> notes;
  /// Above 0, the sound repeats after this time.
  double loopSeconds = 0;
  double reverb = 0.1;
  /// The level of the loudest sample, in decibels below full scale.
  double peak = -9;
};

/// Reads the notation that assets/scores/README.md describes. Throws `std::runtime_error`, naming the line.
Score ParseScore(const std::string& text);

}  // namespace pg::synth
