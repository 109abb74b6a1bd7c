/*
 * Renders a score to stereo samples and encodes them as a wave file. Mix() lays the notes over
 * each other, adds the room to each channel, then either folds what rings past the loop's end back
 * to its start or trims the tail. The gain comes last, because those steps change the peak it is
 * measured from. Both channels must stay equally long, since trimming and writing index them
 * together.
 */
#include "synth/mix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <string>

namespace pg::synth {
namespace {

constexpr double kRoomTailSeconds = 1.6;
/// An effect ends where it has fallen to this share of its peak.
constexpr float kSilence = 0.002f;
constexpr double kFadeOutSeconds = 0.02;

size_t Samples(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

Stereo PlayNotes(const std::vector<Note>& notes) {
  // Music repeats a few tones many times.
  std::map<Tone, std::vector<float>> played;
  Stereo sound;
  for (const Note& note : notes) {
    std::vector<float>& tone = played[note.tone];
    if (tone.empty()) tone = Play(note.tone);
    const size_t start = Samples(note.startSeconds);
    // Turns the pan into an angle from 0 to a quarter turn, which keeps the power even: the centre
    // gives both sides 0.707, -1 gives the left 1 and the right 0.
    const double angle = (note.pan + 1) * std::numbers::pi / 4;
    const std::array gains = {note.gain * std::cos(angle), note.gain * std::sin(angle)};
    for (size_t side = 0; side < sound.size(); ++side) {
      sound[side].resize(std::max(sound[side].size(), start + tone.size()));
      for (size_t i = 0; i < tone.size(); ++i) sound[side][start + i] += static_cast<float>(tone[i] * gains[side]);
    }
  }
  return sound;
}

/// Damped echoes side by side, smeared by all-pass filters. `spread` lengthens them, which tells the two ears apart.
void AddRoom(std::vector<float>& channel, double amount, size_t spread) {
  // About 25 to 38 ms, and unequal, so that the echoes of the lines do not pile up on the same
  // samples.
  constexpr std::array<size_t, 6> kEchoDelays = {1087, 1213, 1321, 1447, 1559, 1693};
  constexpr std::array<size_t, 3> kSmearDelays = {541, 359, 211};
  constexpr float kFeedback = 0.8f;
  constexpr float kDamping = 0.35f;
  constexpr float kSmear = 0.6f;
  // Keeps a dying echo out of the denormal numbers, which are slow.
  constexpr float kFloor = 1e-15f;

  channel.resize(channel.size() + Samples(kRoomTailSeconds));
  std::vector<float> room(channel.size());
  for (const size_t delay : kEchoDelays) {
    std::vector<float> line(delay + spread);
    float damped = 0;
    // The line is a ring: the value found at a place was stored one line length earlier, so it
    // must be read before it is overwritten.
    for (size_t i = 0, at = 0; i < room.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
      room[i] += line[at];
      // A low-pass in the loop, so high frequencies die sooner; with the feedback below 1 the
      // echoes fade.
      damped = line[at] + (damped - line[at]) * kDamping;
      line[at] = channel[i] + damped * kFeedback + kFloor;
    }
  }
  for (const size_t delay : kSmearDelays) {
    std::vector<float> line(delay + spread);
    for (size_t i = 0, at = 0; i < room.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
      const float fed = room[i] + line[at] * kSmear;
      // Feeding the same factor forward with the opposite sign keeps frequencies equally loud and
      // smears their timing.
      room[i] = line[at] - fed * kSmear;
      line[at] = fed;
    }
  }
  const auto gain = static_cast<float>(amount / std::sqrt(kEchoDelays.size()));
  for (size_t i = 0; i < room.size(); ++i) channel[i] += room[i] * gain;
}

void WrapAround(std::vector<float>& channel, size_t length) {
  // With a length of 4, sample 9 is added to sample 1, so a tail longer than the loop wraps
  // several times.
  for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
  channel.resize(length);
}

float Peak(const Stereo& sound) {
  float peak = 0;
  for (const auto& channel : sound) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

void TrimTail(Stereo& sound) {
  // The loop below stops at the loudest sample at the latest; in full silence the limit is 0, and
  // no magnitude is less than that.
  const float silence = Peak(sound) * kSilence;
  size_t length = sound[0].size();
  while (std::abs(sound[0][length - 1]) < silence && std::abs(sound[1][length - 1]) < silence) --length;
  const size_t fade = std::min(length, Samples(kFadeOutSeconds));
  for (auto& channel : sound) {
    channel.resize(length);
    for (size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Stereo Mix(const Score& score) {
  constexpr size_t kRightEarSpread = 31;
  Stereo sound = PlayNotes(score.notes);
  AddRoom(sound[0], score.reverb, 0);
  AddRoom(sound[1], score.reverb, kRightEarSpread);
  if (score.loopSeconds > 0) {
    for (auto& channel : sound) WrapAround(channel, Samples(score.loopSeconds));
  } else {
    TrimTail(sound);
  }
  // Decibels become an amplitude: a peak of -9 puts the loudest sample at 0.355. One gain for both
  // channels keeps the panning.
  const auto gain = static_cast<float>(std::pow(10, score.peak / 20) / Peak(sound));
  for (auto& channel : sound) {
    for (float& sample : channel) sample *= gain;
  }
  return sound;
}

void WriteWave(const Stereo& sound, std::ostream& file) {
  constexpr std::uint32_t kPcm = 1, kChannels = 2, kSampleBytes = 2, kFrameBytes = kChannels * kSampleBytes;
  constexpr std::uint32_t kFormatBytes = 16, kHeaderBytesAfterSize = 36;
  const auto dataBytes = static_cast<std::uint32_t>(sound[0].size() * kFrameBytes);

  std::string bytes = "RIFF";
  // This size leaves out itself and the four letters before it.
  AppendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, kFormatBytes, 4);
  AppendLittleEndian(bytes, kPcm, 2);
  AppendLittleEndian(bytes, kChannels, 2);
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kFrameBytes, 4);
  AppendLittleEndian(bytes, kFrameBytes, 2);
  AppendLittleEndian(bytes, kSampleBytes * 8, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes, 4);
  for (size_t i = 0; i < sound[0].size(); ++i) {
    for (const auto& channel : sound) {
      const long sample = std::lrint(std::clamp(channel[i], -1.0f, 1.0f) * INT16_MAX);
      // The cast wraps a negative sample, so its two low bytes are two's complement: -2 becomes FE
      // FF.
      AppendLittleEndian(bytes, static_cast<std::uint32_t>(sample), kSampleBytes);
    }
  }
  file << bytes;
}

}  // namespace pg::synth
