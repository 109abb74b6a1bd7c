/*
 * Synthesises single tones from a table of timbres. Play() first turns the tone into a pitch
 * curve, whose length fixes how many samples there will be, then adds the instrument's sines and
 * its filtered noise into one buffer, both following that curve. An envelope over the sum shapes
 * the attack and the release last. Nothing is kept between calls, so equal tones give equal
 * samples.
 */
#include "synth/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace pg::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kReferenceFrequency = 440;
/// Partials above this are left out: they would be shrill, or fold back as false notes.
constexpr double kHighestPartial = 14000;
constexpr double kInaudible = 1e-4;

// Partials read as ratio, gain and decay, noise as gain, decay and resonance; a decay left out is
// 0 and holds until the release. Tones point into this table, so its elements must not move while
// they are in use.
const std::vector<Instrument> kInstruments = {
    {.name = "marimba", .partials = {{1, 1, 0.42}, {4, 0.24, 0.07}, {9.9, 0.05, 0.02}}, .release = 0.45},
    {.name = "kalimba",
     .partials = {{1, 1, 0.8}, {2, 0.16, 0.35}, {3, 0.06, 0.2}, {6.1, 0.08, 0.04}},
     .attack = 0.003,
     .release = 0.6},
    {.name = "bell", .partials = {{1, 1, 0.9}, {2.003, 0.22, 0.5}, {4.07, 0.09, 0.16}}, .release = 0.9},
    {.name = "coin",
     .partials = {{1, 1, 0.22}, {2.76, 0.22, 0.1}, {5.4, 0.07, 0.04}},
     .attack = 0.001,
     .release = 0.25},
    {.name = "pluck",
     .partials = {{1, 1, 0.55}, {2, 0.55, 0.3}, {3, 0.3, 0.19}, {4, 0.13, 0.12}, {6, 0.07, 0.07}, {7, 0.04, 0.05}},
     .attack = 0.003,
     .release = 0.22},
    // Rich in overtones, so that it carries on a phone's speaker.
    {.name = "bass",
     .partials = {{1, 1, 0.4}, {2, 0.55, 0.25}, {3, 0.25, 0.14}, {4, 0.1, 0.08}},
     .attack = 0.008,
     .release = 0.12},
    {.name = "flute",
     .partials = {{1, 1, 3}, {2, 0.16, 2}, {3, 0.07, 1}},
     .noise = {0.05, 0.15, 5},
     .attack = 0.045,
     .release = 0.16,
     .vibratoDepth = 0.004},
    {.name = "pad",
     .partials = {{1, 0.7}, {1.003, 0.3}, {1.997, 0.14}, {2.004, 0.1}, {3, 0.05}},
     .attack = 0.5,
     .release = 0.8},
    {.name = "horn",
     .partials = {{1, 1, 1.2}, {2, 0.6, 0.7}, {3, 0.35, 0.4}, {4, 0.15, 0.3}, {5, 0.06, 0.2}},
     .attack = 0.025,
     .vibratoDepth = 0.008},
    {.name = "buzz",
     .partials = {{1, 1}, {2, 0.7}, {3, 0.5}, {4, 0.35}, {5, 0.22}, {6, 0.12}},
     .attack = 0.06,
     .vibratoDepth = 0.035,
     .vibratoRate = 24},
    {.name = "spring",
     .partials = {{1, 1, 0.2}, {2, 0.3, 0.12}},
     .attack = 0.005,
     .vibratoDepth = 0.08,
     .vibratoRate = 17},
    {.name = "pop", .partials = {{1, 1, 0.06}, {2, 0.1, 0.03}}, .attack = 0.003, .release = 0.05},
    {.name = "wood",
     .partials = {{1, 1, 0.035}, {2.4, 0.35, 0.018}, {4.1, 0.12, 0.01}},
     .noise = {0.3, 0.008},
     .attack = 0.001,
     .release = 0.06},
    {.name = "thud", .partials = {{1, 1, 0.05}, {2.1, 0.4, 0.025}}, .noise = {0.5, 0.025}, .attack = 0.003},
    {.name = "shaker", .noise = {1, 0.035, 1.6}, .attack = 0.012, .release = 0.08},
    {.name = "breeze", .noise = {1, 0, 2.2}, .attack = 0.06, .release = 0.14},
};

// After decay * kSampleRate samples the factors multiply to 1/e, or 37 %: a decay of 0.42 s takes
// 18522 samples.
double FadePerSample(double decay) { return decay > 0 ? std::exp(-1 / (decay * kSampleRate)) : 1; }

/// The tone's frequency at each sample, as a share of the sample rate.
std::vector<double> PitchCurve(const Tone& tone) {
  const Instrument& instrument = *tone.instrument;
  std::vector<double> curve(static_cast<size_t>((tone.seconds + instrument.release) * kSampleRate));
  for (size_t i = 0; i < curve.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    // The glide is even in pitch, not in hertz: from 440 to 880 it passes 622 halfway. The cap at
    // 1 holds the last frequency through the release.
    const double glide = std::pow(tone.lastFrequency / tone.firstFrequency, std::min(time / tone.seconds, 1.0));
    const double vibrato = 1 + instrument.vibratoDepth * std::sin(kTurn * instrument.vibratoRate * time);
    curve[i] = tone.firstFrequency * glide * vibrato / kSampleRate;
  }
  return curve;
}

void AddPartial(std::vector<float>& samples, const std::vector<double>& pitch, const Partial& partial, double decay) {
  const double fade = FadePerSample(decay);
  double gain = partial.gain;
  double phase = 0;
  for (size_t i = 0; i < samples.size() && gain > kInaudible; ++i, gain *= fade) {
    samples[i] += static_cast<float>(gain * std::sin(kTurn * phase));
    // Adding up the phase, rather than multiplying frequency by time, keeps the wave unbroken
    // while the pitch moves.
    phase += pitch[i] * partial.ratio;
  }
}

/// White noise through a state-variable band-pass filter.
void AddNoise(std::vector<float>& samples, const std::vector<double>& pitch, const Noise& noise) {
  std::minstd_rand random;  // Unseeded, so that every build makes the same sounds.
  const double fade = FadePerSample(noise.decay);
  double gain = noise.gain;
  double bandState = 0;
  double lowState = 0;
  for (size_t i = 0; i < samples.size() && gain > kInaudible; ++i, gain *= fade) {
    const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
    const double g = std::tan(std::numbers::pi * pitch[i]);
    // Solves the filter's feedback within the sample. It needs both states as the previous sample
    // left them, so they are updated afterwards.
    const double band = (bandState + g * (white - lowState)) / (1 + g * (g + 1 / noise.resonance));
    bandState = 2 * band - bandState;
    lowState += 2 * g * band;
    // A low or narrow band lets less through; this evens it out.
    samples[i] += static_cast<float>(gain * band / std::sqrt(g * noise.resonance));
  }
}

// Flat at both ends, so the envelope has no corners there: 0.25 gives 0.156, 0.5 gives 0.5.
double SmoothStep(double x) { return x >= 1 ? 1 : x * x * (3 - 2 * x); }

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
  const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
  return found == kInstruments.end() ? nullptr : &*found;
}

std::vector<float> Play(const Tone& tone) {
  const Instrument& instrument = *tone.instrument;
  const std::vector<double> pitch = PitchCurve(tone);
  std::vector<float> samples(pitch.size());
  // Decays shrink with the root of the frequency: a note at 880 Hz fades in 0.71 times the listed
  // time, one at 220 Hz in 1.41 times.
  const double decayScale = std::sqrt(kReferenceFrequency / tone.firstFrequency);
  for (const Partial& partial : instrument.partials) {
    // The higher end of the glide decides for the whole tone: the marimba's partial at 9.9 is
    // dropped for a note of 1500 Hz, where it would lie at 14850.
    if (partial.ratio * std::max(tone.firstFrequency, tone.lastFrequency) > kHighestPartial) continue;
    AddPartial(samples, pitch, partial, partial.decay * decayScale);
  }
  AddNoise(samples, pitch, instrument.noise);
  for (size_t i = 0; i < samples.size(); ++i) {
    const double sinceStart = static_cast<double>(i) / kSampleRate;
    const double untilEnd = static_cast<double>(samples.size() - i) / kSampleRate;
    // The first sample becomes 0, which needs an attack above 0 to divide by. The fall begins when
    // the note's own length is over, as the curve is longer by the release.
    samples[i] *= SmoothStep(sinceStart / instrument.attack) * SmoothStep(untilEnd / instrument.release);
  }
  return samples;
}

}  // namespace pg::synth
