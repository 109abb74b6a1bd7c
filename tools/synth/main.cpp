/*
 * Renders a text score to a wave file, answering 2 for wrong arguments and 1 for a failure.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "synth/mix.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: synth SCORE WAVE\n";
    return 2;
  }
  try {
    std::ostringstream text;
    // An empty file fails here too, since inserting no characters sets the failbit.
    if (!(text << std::ifstream(argv[1]).rdbuf())) throw std::runtime_error("cannot be read");
    const pg::synth::Stereo sound = pg::synth::Mix(pg::synth::ParseScore(text.str()));
    std::ofstream wave(argv[2], std::ios::binary);
    pg::synth::WriteWave(sound, wave);
    // Flushing brings out errors of writes still buffered.
    if (!wave.flush()) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
