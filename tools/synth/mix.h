#pragma once

#include <array>
#include <ostream>
#include <vector>

#include "synth/score.h"

namespace pg::synth {

/// The left and the right channel, equally long, with full scale at 1.
using Stereo = std::array<std::vector<float>, 2>;

/// Plays a score in a small room. Whatever rings past the end of a loop is heard at its beginning.
Stereo Mix(const Score& score);

/// Writes a 16-bit PCM wave file.
void WriteWave(const Stereo& sound, std::ostream& file);

}  // namespace pg::synth
