#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace pg {

/// A seedable random source that gives the same sequence on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  /// The source for the rules of the game.
  static Random& Game();
  /// The source for decoration, kept apart so that a change to an effect never changes a seeded game.
  static Random& Looks();

  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Int(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % (std::int64_t{max} - min)));
  }
  float Float(float min = 0, float max = 1) { return min + (max - min) * static_cast<float>(Next() >> 40) * 0x1p-24f; }
  bool Chance(float probability) { return Float() < probability; }

  template <class Range>
  auto Pick(const Range& range) {
    return *std::next(std::begin(range), Int(0, static_cast<int>(std::size(range))));
  }
  template <class Range>
  void Shuffle(Range& range) {
    for (int i = static_cast<int>(std::size(range)); i > 1; --i) std::swap(range[i - 1], range[Int(0, i)]);
  }

 private:
  std::uint64_t Next() {  // SplitMix64
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  std::uint64_t state_;
};

}  // namespace pg
