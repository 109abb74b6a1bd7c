/*
 * Checks the score parser and the mixer from text to samples. The first tests look at the notes
 * that ParseScore makes and at the errors that it throws. The later ones mix scores and measure
 * the samples for loudness, pitch and clicks. Peak and ExpectSeamless are the measures, and the
 * seam of a loop is judged against the loop's own wave, so no fixed limit has to suit every sound.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "synth/mix.h"

namespace pg::synth {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// How sharply the wave bends at a sample, counting round the ends. A click is a bend far sharper than those near it.
float Bend(const std::vector<float>& loop, int at) {
  // Adding the size first makes a negative index count from the end: -1 in a loop of 1000 reads
  // sample 999. It holds down to minus the size.
  const auto sample = [&](int i) { return loop[(i + loop.size()) % loop.size()]; };
  return std::abs(sample(at - 1) - 2 * sample(at) + sample(at + 1));
}

// The bends at -1 and 0 are the ones centred on the two samples that meet at the seam. Distances
// start at 2 to keep the seam's neighbours out of the yardstick.
void ExpectSeamless(const std::vector<float>& loop) {
  float sharpestNearby = 0;
  for (int distance = 2; distance < 100; ++distance) {
    sharpestNearby = std::max({sharpestNearby, Bend(loop, distance), Bend(loop, -distance)});
  }
  EXPECT_LE(std::max(Bend(loop, -1), Bend(loop, 0)), sharpestNearby * 1.5f);
}

TEST(Score, PlacesNotesInTime) {
  const Score score = ParseScore(
      "tempo=120 loop=8\n"
      "phrase call A4 - . C#5+Eb3?\n"
      "track bell step=1 call*2 |\n"
      "track flute at=3 octave=-1 A5>A6 -\n");
  // Two calls of three notes and one flute note. It must stop the test when it fails, because the
  // table below indexes up to note 6.
  ASSERT_EQ(score.notes.size(), 7u);
  // At tempo 120 a beat lasts 0.5 s, so 8 beats last 4 s.
  EXPECT_EQ(score.loopSeconds, 4);
  const struct {
    int index;
    double start, seconds, first, last;
  } expected[] = {{0, 0, 1, 440, 440},
                  {1, 1.5, 0.5, 554.37, 554.37},
                  {2, 1.5, 0.5, 155.56, 155.56},
                  {3, 2, 1, 440, 440},
                  {6, 1.5, 0.5, 440, 880}};
  for (const auto& [index, start, seconds, first, last] : expected) {
    SCOPED_TRACE(index);
    const Note& note = score.notes[index];
    EXPECT_EQ(note.startSeconds, start);
    EXPECT_EQ(note.tone.seconds, seconds);
    EXPECT_NEAR(note.tone.firstFrequency, first, 0.01);
    EXPECT_NEAR(note.tone.lastFrequency, last, 0.01);
  }
  EXPECT_LT(score.notes[1].gain, score.notes[0].gain);
}

TEST(Score, NamesTheLineOfAMistake) {
  for (const char* line : {"track tuba C4", "track bell H4", "track bell C4 C4 |", "tempo=fast", "speed=3", "C4"}) {
    EXPECT_THAT([&] { ParseScore(std::string("# Fine.\n") + line); },
                ThrowsMessage<std::runtime_error>(HasSubstr("line 2")))
        << line;
  }
}

TEST(Mix, ANoteAcrossTheLoopsEndGoesOnAtItsBeginningInTune) {
  // The note starts at 1.3 s and lasts 1.7 s, so its last second wraps round to fill 0 to 1 s of
  // the loop.
  const auto loop = Mix(ParseScore("loop=2 reverb=0\ntrack flute at=1.3 step=1.7 A4"))[0];
  ASSERT_EQ(loop.size(), 2u * kSampleRate);
  ExpectSeamless(loop);
  int cyclesInFirstSecond = 0;
  // Counts upward crossings of zero, one for each cycle.
  for (int i = 0; i < kSampleRate; ++i) cyclesInFirstSecond += loop[i] < 0 && loop[i + 1] >= 0;
  EXPECT_NEAR(cyclesInFirstSecond, 440, 1);
}

TEST(Mix, EveryScoreOfTheGameIsAudibleAndNeitherClipsNorClicks) {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/scores";
  std::vector<std::string> loops;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".score") continue;
    SCOPED_TRACE(file.path().stem());
    std::ostringstream text;
    text << std::ifstream(file.path()).rdbuf();
    const Score score = ParseScore(text.str());
    if (score.loopSeconds > 0) loops.push_back(file.path().stem());
    for (const auto& channel : Mix(score)) {
      // Half of full scale leaves room for an effect on top of the music.
      EXPECT_THAT(Peak(channel), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.5f)));
      if (score.loopSeconds > 0) {
        ExpectSeamless(channel);
      } else {
        EXPECT_LT(Peak(std::array{channel.front(), channel.back()}), 0.001f);
      }
    }
  }
  // Names the looping scores exactly, so an empty folder cannot pass. The order in which a folder
  // is listed is unspecified.
  EXPECT_THAT(loops, testing::UnorderedElementsAre("Music", "delivery_music"));
}

}  // namespace
}  // namespace pg::synth
