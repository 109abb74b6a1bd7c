#include "progression/boosters/acceleration_time_system.h"

#include "core/constants_values.h"
#include "engine/base/time.h"

namespace pg {
namespace {

/// A little over a unit's time, so that the last unit is still counted when the clock reaches zero.
constexpr double kUnitCountedFor = 90.05;
constexpr BoosterKeys kKeys{ConstantsValues::countOfBoostingKey, ConstantsValues::boosterTimeKey,
                            ConstantsValues::timeForAnimKey};

}  // namespace

AccelerationTimeSystem::AccelerationTimeSystem()
    : extra_(object().Add<ExtraAcceleration>(ChangeExtraAcceleration)), gauge_(kKeys, kUnitCountedFor) {}

void AccelerationTimeSystem::OnStart() {
  if (gauge_.units() > 0) ChangeBoost.Emit(kBoost);
}

void AccelerationTimeSystem::Update() {
  if (!gauge_.Drain(Time::delta())) return;
  if (gauge_.units() == 0) ChangeBoost.Emit(1);
  ChangeCountOfBoosting.Emit(gauge_.units());
}

bool AccelerationTimeSystem::AddUnits(int units, int seconds) {
  if (!gauge_.Add(units, seconds)) return false;
  ChangeCountOfBoosting.Emit(gauge_.units());
  ChangeBoost.Emit(kBoost);
  return true;
}

}  // namespace pg
