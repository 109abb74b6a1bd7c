#include "progression/boosters/acceleration_time_system.h"

#include <algorithm>

#include "core/constants_values.h"
#include "core/saver.h"
#include "engine/base/time.h"

namespace pg {
namespace {

/// A little over a unit's time, so that the last unit is still counted when the clock reaches zero.
constexpr double kUnitCountedFor = 90.05;

}  // namespace

AccelerationTimeSystem::AccelerationTimeSystem() : extra_(object().Add<ExtraAcceleration>(ChangeExtraAcceleration)) {}

void AccelerationTimeSystem::OnCreate() {
  countOfBoosting_ = std::clamp(Saver::GetData(ConstantsValues::countOfBoostingKey), 0, kMaxUnits);
  if (countOfBoosting_ == 0) return;
  boosterTime_ = Saver::GetFloatData(ConstantsValues::boosterTimeKey);
  timeForAnim_ = Saver::GetFloatData(ConstantsValues::timeForAnimKey);
}

void AccelerationTimeSystem::OnStart() {
  if (countOfBoosting_ > 0) ChangeBoost.Emit(kBoost);
}

void AccelerationTimeSystem::Update() {
  if (countOfBoosting_ == 0) return;
  boosterTime_ -= Time::delta();
  timeForAnim_ += Time::delta();
  if (boosterTime_ <= 0) {
    SetCount(0);
  } else if (timeForAnim_ >= kUnitCountedFor) {
    timeForAnim_ = 0;
    SetCount(countOfBoosting_ - 1);
  }
}

bool AccelerationTimeSystem::AddUnits(int units, int seconds) {
  if (!HasRoomFor(units)) return false;
  boosterTime_ += seconds;
  SetCount(countOfBoosting_ + units);
  ChangeBoost.Emit(kBoost);
  return true;
}

void AccelerationTimeSystem::SetCount(int count) {
  countOfBoosting_ = count;
  if (count == 0) {
    boosterTime_ = timeForAnim_ = 0;
    ChangeBoost.Emit(1);
  }
  Save();
  ChangeCountOfBoosting.Emit(count);
}

void AccelerationTimeSystem::Save() const {
  Saver::SetData(ConstantsValues::countOfBoostingKey, countOfBoosting_);
  Saver::SetFloatData(ConstantsValues::boosterTimeKey, static_cast<float>(boosterTime_));
  Saver::SetFloatData(ConstantsValues::timeForAnimKey, static_cast<float>(timeForAnim_));
}

}  // namespace pg
