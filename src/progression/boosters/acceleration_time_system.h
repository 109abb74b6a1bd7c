#pragma once

#include "progression/boosters/booster_gauge.h"
#include "progression/boosters/timed_factor.h"

namespace pg {

/// The acceleration booster: while its units last, pots pay twice as often.
class AccelerationTimeSystem : public Singleton<AccelerationTimeSystem> {
 public:
  static constexpr int kMaxUnits = BoosterGauge::kMaxUnits;
  static constexpr int kUnitSeconds = 90;
  static constexpr int kHardBoosterUnits = 2;
  static constexpr float kBoost = 0.5f;

  // Two factors of the wait between a pot's payouts; 1 when over.
  static inline Signal<float> ChangeBoost;
  static inline Signal<float> ChangeExtraAcceleration;
  Signal<int> ChangeCountOfBoosting;

  AccelerationTimeSystem();

  bool HasRoomFor(int units) const { return gauge_.HasRoomFor(units); }
  // Each adds all of its units or, returning false, none.
  bool IncreaseFrequencyByBooster(int value = kUnitSeconds) { return AddUnits(1, value); }
  bool IncreaseFrequencyByHardBooster() { return AddUnits(kHardBoosterUnits, kHardBoosterUnits * kUnitSeconds); }
  bool IncreaseFrequencyByFullBooster() { return AddUnits(kMaxUnits, kMaxUnits * kUnitSeconds); }
  void IncreaseFrequencyByExtraAcceleration(float value, int timeValue) { extra_.Grant(value, timeValue); }

  int countOfBoosting() const { return gauge_.units(); }
  /// The seconds left of all units.
  double boosterTime() const { return gauge_.secondsLeft(); }
  /// The seconds used of the unit in progress.
  double timeForAnim() const { return gauge_.secondsUsed(); }
  const TimedFactor& extraAcceleration() const { return extra_; }

 protected:
  void OnStart() override;
  void Update() override;

 private:
  bool AddUnits(int units, int seconds);

  TimedFactor& extra_;
  BoosterGauge gauge_;
};

}  // namespace pg
