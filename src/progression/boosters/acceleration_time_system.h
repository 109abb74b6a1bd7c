#pragma once

#include "progression/boosters/timed_factor.h"

namespace pg {

/// The acceleration booster: while its units last, pots pay twice as often.
class AccelerationTimeSystem : public Singleton<AccelerationTimeSystem> {
 public:
  static constexpr int kMaxUnits = 10;
  static constexpr int kUnitSeconds = 90;
  static constexpr int kHardBoosterUnits = 2;
  static constexpr float kBoost = 0.5f;

  // Two factors of the wait between a pot's payouts; 1 when over.
  static inline Signal<float> ChangeBoost;
  static inline Signal<float> ChangeExtraAcceleration;
  Signal<int> ChangeCountOfBoosting;

  AccelerationTimeSystem();

  bool HasRoomFor(int units) const { return countOfBoosting_ + units <= kMaxUnits; }
  // Each adds all of its units or, returning false, none.
  bool IncreaseFrequencyByBooster(int value = kUnitSeconds) { return AddUnits(1, value); }
  bool IncreaseFrequencyByHardBooster() { return AddUnits(kHardBoosterUnits, kHardBoosterUnits * kUnitSeconds); }
  bool IncreaseFrequencyByFullBooster() { return AddUnits(kMaxUnits, kMaxUnits * kUnitSeconds); }
  void IncreaseFrequencyByExtraAcceleration(float value, int timeValue) { extra_.Grant(value, timeValue); }

  int countOfBoosting() const { return countOfBoosting_; }
  /// The seconds left of all units.
  double boosterTime() const { return boosterTime_; }
  /// The seconds used of the unit in progress.
  double timeForAnim() const { return timeForAnim_; }
  const TimedFactor& extraAcceleration() const { return extra_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnDisable() override { Save(); }
  void OnPause(bool /*paused*/) override { Save(); }
  void OnQuit() override { Save(); }

 private:
  bool AddUnits(int units, int seconds);
  void SetCount(int count);
  void Save() const;

  TimedFactor& extra_;
  int countOfBoosting_ = 0;
  double boosterTime_ = 0;
  double timeForAnim_ = 0;
};

}  // namespace pg
