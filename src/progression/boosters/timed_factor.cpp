#include "progression/boosters/timed_factor.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "engine/base/time.h"

namespace pg {
namespace {

/// A stored rest no longer than this is not worth resuming.
constexpr float kShortestRest = 1;

}  // namespace

void TimedFactor::Grant(float value, int timeValue) {
  const bool wasRunning = timeLeft_ > 0;
  timeLeft_ += timeValue;
  Save();
  if (!wasRunning) changed_.Emit(value);
}

void TimedFactor::OnCreate() {
  const float rest = Saver::GetFloatData(key_);
  timeLeft_ = rest > kShortestRest ? rest : 0;
}

void TimedFactor::OnStart() {
  if (timeLeft_ > 0) changed_.Emit(factorOnResume_);
}

void TimedFactor::Update() {
  if (timeLeft_ <= 0) return;
  timeLeft_ -= Time::delta();
  if (timeLeft_ > 0) {
    // Stored as it runs, so that a kill gives back no more than the moment that the store had not written yet.
    const auto running = Saver::MayWait();
    return Save();
  }
  timeLeft_ = 0;
  Save();
  changed_.Emit(1);
}

void TimedFactor::Save() const { Saver::SetFloatData(key_, static_cast<float>(timeLeft_)); }

DecreasePriceSystem::DecreasePriceSystem()
    : TimedFactor(ChangeExtraDiscount, ConstantsValues::decreasePriceExtraTimerKey, kFactor) {}

ExtraFlowerPerformanceSystem::ExtraFlowerPerformanceSystem()
    : TimedFactor(ChangeExtraPerformance, ConstantsValues::extraPerformanceTimeKey, kFactor) {}

ExtraAcceleration::ExtraAcceleration(Signal<float>& changed)
    : TimedFactor(changed, ConstantsValues::extraAccelerationTimeKey, kFactor) {}

}  // namespace pg
