/*
 * Reads a text score word by word into timed notes. A line stores a phrase, starts a track or goes
 * on with the current one, and Read() takes each word as a setting, a repetition, a phrase, a bar
 * check or a step. Steps advance the track's beat, which Strike() turns into start times. Words
 * act in order on shared state, so a step length or gain holds for the words after it until it is
 * changed or a new track begins.
 */
#include "synth/score.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace pg::synth {
namespace {

using Words = std::vector<std::string>;

constexpr double kSoftNoteGain = 0.55;
constexpr double kBeatTolerance = 1e-6;

// The whole text must be used up, so "4x" and an empty text are refused.
double Number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::runtime_error("not a number: " + std::string(text));
  }
  return value;
}

/// "A4" is 440 Hz; "F#5" and "Bb3" are the notes between.
double Frequency(std::string_view name) {
  // A letter's place is its number of semitones above C: C is 0, E 4, F 5, A 9.
  constexpr std::string_view kSemitones = "C D EF G A B";
  const size_t letter = name.size() < 2 ? std::string_view::npos : kSemitones.find(name[0]);
  if (letter == std::string_view::npos) throw std::runtime_error("not a note: " + std::string(name));
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  const double octave = Number(name.substr(accidental == 0 ? 1 : 2));
  const double semitonesAboveA = static_cast<double>(letter) + accidental - static_cast<double>(kSemitones.find('A'));
  // Octaves change at C: C4 is 9 semitones below A4, thus 440 * 2^(-9/12), or 261.6 Hz.
  return 440 * std::exp2(octave - 4 + semitonesAboveA / 12);
}

class Parser {
 public:
  void ReadLine(const std::string& line) {
    std::istringstream stream(line);
    const Words words(std::istream_iterator<std::string>(stream), {});
    if (words.empty() || words[0][0] == '#') return;
    if (words[0] != "phrase" && words[0] != "track") return Read(words);
    if (words.size() < 2) throw std::runtime_error("a name is missing");
    const Words rest(words.begin() + 2, words.end());
    if (words[0] == "phrase") {
      Words& phrase = phrases_[words[1]];
      // Another line with the same phrase name adds to it.
      phrase.insert(phrase.end(), rest.begin(), rest.end());
    } else {
      // A new track begins at beat 0 with default settings. Setting heldFrom to the end of the
      // notes keeps a leading "-" from lengthening the track before.
      track_ = {.instrument = FindInstrument(words[1]), .heldFrom = score_.notes.size()};
      if (!track_.instrument) throw std::runtime_error("no such instrument: " + words[1]);
      Read(rest);
    }
  }

  Score Finish() {
    if (score_.notes.empty()) throw std::runtime_error("there are no notes");
    // Uses the last tempo set. The score is moved out below, so the parser is spent afterwards.
    score_.loopSeconds = Seconds(loopBeats_);
    return std::move(score_);
  }

 private:
  struct Track {
    const Instrument* instrument = nullptr;
    double beat = 0;
    double step = 0.5;
    double gain = 1;
    double pan = 0;
    double octave = 0;
    double strum = 0;
    /// The index of the first note that a "-" would lengthen.
    size_t heldFrom = 0;
  };

  double Seconds(double beats) const { return beats * 60 / tempo_; }

  /// Swing delays the middle of every beat.
  double SecondsAt(double beat) const { return Seconds(beat + swing_ * (1 - std::abs(2 * std::fmod(beat, 1) - 1))); }

  void Read(const Words& words) {
    for (const std::string& word : words) Read(word);
  }

  void Read(const std::string& word) {
    if (const size_t equals = word.find('='); equals != word.npos) {
      Setting(word.substr(0, equals)) = Number(word.substr(equals + 1));
    } else if (const size_t star = word.find('*'); star != word.npos) {
      // The part before the star is read anew, so it may be a phrase; ".*4" makes four rests. A
      // fraction rounds up, 2.5 to three.
      for (double left = Number(word.substr(star + 1)); left > 0; --left) Read(word.substr(0, star));
    } else if (const auto phrase = phrases_.find(word); phrase != phrases_.end()) {
      Read(phrase->second);
    } else if (word == "|") {
      // The remainder is measured to the nearest bar line, so a beat of 7.9999999 counts as 8 and
      // not as almost a full bar too many.
      if (std::abs(std::remainder(track_.beat, barBeats_)) > kBeatTolerance) {
        throw std::runtime_error("a bar is too long or too short");
      }
    } else {
      Step(word);
    }
  }

  double& Setting(const std::string& name) {
    const std::map<std::string_view, double*> settings = {
        {"tempo", &tempo_},         {"bar", &barBeats_},    {"swing", &swing_},         {"loop", &loopBeats_},
        {"reverb", &score_.reverb}, {"peak", &score_.peak}, {"at", &track_.beat},       {"step", &track_.step},
        {"gain", &track_.gain},     {"pan", &track_.pan},   {"octave", &track_.octave}, {"strum", &track_.strum}};
    if (!settings.contains(name)) throw std::runtime_error("no such setting: " + name);
    return *settings.at(name);
  }

  void Step(const std::string& word) {
    if (!track_.instrument) throw std::runtime_error("notes before the first track");
    if (word != "-") track_.heldFrom = score_.notes.size();
    if (word != "-" && word != ".") Strike(word);
    // Struck notes start with no length and get it here. With steps of half a beat, "C4 - -" lasts
    // 1.5 beats; after "." nothing is held, so "-" stays silent.
    for (size_t i = track_.heldFrom; i < score_.notes.size(); ++i) score_.notes[i].tone.seconds += Seconds(track_.step);
    track_.beat += track_.step;
  }

  void Strike(std::string chord) {
    const bool soft = chord.ends_with('?');
    if (soft) chord.pop_back();
    const double shift = std::exp2(track_.octave);
    double start = SecondsAt(track_.beat);
    std::istringstream names(chord);
    // The strum is in seconds, not beats: at 0.03 the third note of a chord comes 0.06 s after the
    // first.
    for (std::string name; std::getline(names, name, '+'); start += track_.strum) {
      const size_t arrow = name.find('>');
      const double first = Frequency(name.substr(0, arrow));
      const double last = arrow == name.npos ? first : Frequency(name.substr(arrow + 1));
      score_.notes.push_back({.tone = {track_.instrument, first * shift, last * shift},
                              .startSeconds = start,
                              .gain = track_.gain * (soft ? kSoftNoteGain : 1),
                              .pan = track_.pan});
    }
  }

  Score score_;
  Track track_;
  std::map<std::string, Words> phrases_;
  double tempo_ = 60;
  double barBeats_ = 4;
  double swing_ = 0;
  double loopBeats_ = 0;
};

}  // namespace

Score ParseScore(const std::string& text) {
  Parser parser;
  std::istringstream lines(text);
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    try {
      parser.ReadLine(line);
    } catch (const std::runtime_error& error) {
      // The number counts from 1 and includes empty lines and remarks, so it matches the line in
      // the text.
      throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
  }
  return parser.Finish();
}

}  // namespace pg::synth
