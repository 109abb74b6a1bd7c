#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace pg {

/// A factor that holds for some game time in the garden and keeps its rest across scenes and restarts.
class TimedFactor : public Component {
 public:
  /// Starts the factor; a running one only lasts longer.
  void Grant(float value, int timeValue);
  /// 0 when it is not running.
  double timeLeft() const { return timeLeft_; }

 protected:
  /// `changed` carries the factor when it starts and 1 when it ends. The rest is stored under `key`.
  TimedFactor(Signal<float>& changed, std::string_view key, float factorOnResume)
      : changed_(changed), key_(key), factorOnResume_(factorOnResume) {}

  void OnCreate() override;
  void OnStart() override;
  void Update() override;

 private:
  void Save() const;

  Signal<float>& changed_;
  std::string_view key_;
  float factorOnResume_;
  double timeLeft_ = 0;
};

/// Makes flowers cheaper for a while.
class DecreasePriceSystem : public TimedFactor {
 public:
  static constexpr float kFactor = 0.75f;
  static inline Signal<float> ChangeExtraDiscount;

  DecreasePriceSystem();
  void DecreasePriceByExtraDiscount(float value, int timeValue) { Grant(value, timeValue); }
};

/// Makes every payout of a pot larger for a while.
class ExtraFlowerPerformanceSystem : public TimedFactor {
 public:
  static constexpr float kFactor = 1.5f;
  static inline Signal<float> ChangeExtraPerformance;

  ExtraFlowerPerformanceSystem();
  void IncreasePerformanceByExtraPerformance(float value, int timeValue) { Grant(value, timeValue); }
};

/// Shortens the wait between a pot's payouts for a while, on top of the acceleration units.
class ExtraAcceleration : public TimedFactor {
 public:
  static constexpr float kFactor = 0.75f;

  explicit ExtraAcceleration(Signal<float>& changed);
};

}  // namespace pg
