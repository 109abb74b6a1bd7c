#pragma once

#include <string_view>

namespace pg {

/// Where a booster's gauge is stored.
struct BoosterKeys {
  std::string_view countOfBoosting;
  std::string_view boosterTime;
  std::string_view timeForAnim;
};

/// The units of a booster and the time that they still last, as the garden and the events both keep them.
class BoosterGauge {
 public:
  static constexpr int kMaxUnits = 10;

  /// Starts from what is stored. A unit goes out after every `secondsToUseUnit`.
  BoosterGauge(const BoosterKeys& keys, double secondsToUseUnit);

  int units() const { return units_; }
  /// Of all units.
  double secondsLeft() const { return secondsLeft_; }
  /// Of the unit in progress.
  double secondsUsed() const { return secondsUsed_; }
  bool HasRoomFor(int units) const { return units_ + units <= kMaxUnits; }

  /// Adds and stores all of the units or, returning false, none.
  bool Add(int units, double seconds);
  /// Runs down and is stored as it runs; returns whether the count of units has changed.
  bool Drain(double seconds);

 private:
  void SetUnits(int units);
  void Save() const;

  BoosterKeys keys_;
  double secondsToUseUnit_;
  int units_;
  double secondsLeft_ = 0;
  double secondsUsed_ = 0;
};

}  // namespace pg
