/*
 * Keeps a booster's units with two clocks, the time left of all units and the time used of the
 * current one, and stores the three together. Add raises units and total time; Drain moves both
 * clocks and lowers the count when either runs out.
 */
#include "progression/boosters/booster_gauge.h"

#include <algorithm>

#include "core/saver.h"

namespace pg {

BoosterGauge::BoosterGauge(const BoosterKeys& keys, double secondsToUseUnit)
    : keys_(keys),
      secondsToUseUnit_(secondsToUseUnit),
      units_(std::clamp(Saver::GetData(keys.countOfBoosting), 0, kMaxUnits)) {
  // Without units the stored times are passed over and both clocks start at 0.
  if (units_ == 0) return;
  secondsLeft_ = Saver::GetFloatData(keys.boosterTime);
  secondsUsed_ = Saver::GetFloatData(keys.timeForAnim);
}

bool BoosterGauge::Add(int units, double seconds) {
  if (!HasRoomFor(units)) return false;
  // Raised before SetUnits, which stores the time along with the units.
  secondsLeft_ += seconds;
  SetUnits(units_ + units);
  return true;
}

bool BoosterGauge::Drain(double seconds) {
  if (units_ == 0) return false;
  secondsLeft_ -= seconds;
  secondsUsed_ += seconds;
  if (secondsLeft_ > 0 && secondsUsed_ < secondsToUseUnit_) {
    // So that a kill gives back no more than the moment that the store had not written yet, not the unit under way.
    const auto running = Saver::MayWait();
    Save();
    return false;
  }
  secondsUsed_ = 0;
  // When the total has run out, all remaining units go at once; otherwise a single one goes,
  // however long the step was.
  SetUnits(secondsLeft_ > 0 ? units_ - 1 : 0);
  return true;
}

void BoosterGauge::SetUnits(int units) {
  units_ = units;
  if (units == 0) secondsLeft_ = 0;
  Save();
}

void BoosterGauge::Save() const {
  Saver::SetData(keys_.countOfBoosting, units_);
  Saver::SetFloatData(keys_.boosterTime, static_cast<float>(secondsLeft_));
  Saver::SetFloatData(keys_.timeForAnim, static_cast<float>(secondsUsed_));
}

}  // namespace pg
