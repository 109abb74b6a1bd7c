#include "events/boosters/event_booster.h"

#include "core/saver.h"

namespace pg::CommonEventLogic {
namespace {

/// A little over the minute that a unit of acceleration buys, so that a boost ends by its time with a unit still lit.
constexpr float kSecondsToUseUnit = 60.05f;

}  // namespace

EventBooster::EventBooster(const EventRules& event, const BoosterRules& boosterRules)
    : rules(boosterRules),
      keys_(event.*rules.keys),
      countOfBoosting_(std::clamp(Saver::GetData(keys_.countOfBoosting), 0, kMaxUnits)) {
  if (!CheckIfBoostExist()) return;
  boosterTime_ = Saver::GetFloatData(keys_.boosterTime);
  timeForAnim_ = Saver::GetFloatData(keys_.timeForAnim);
}

void EventBooster::Grant(const BoosterOffer& offer) {
  if (!HasRoomFor(offer)) return;
  boosterTime_ += offer.units * rules.secondsPerUnit;
  SetCount(countOfBoosting_ + offer.units);
}

void EventBooster::Update() {
  if (!CheckIfBoostExist()) return;
  boosterTime_ -= Time::delta();
  timeForAnim_ += Time::delta();
  if (boosterTime_ <= 0) {
    SetCount(0);
  } else if (timeForAnim_ >= kSecondsToUseUnit) {
    timeForAnim_ = 0;
    SetCount(countOfBoosting_ - 1);
  }
}

void EventBooster::SetCount(int count) {
  countOfBoosting_ = count;
  if (count == 0) boosterTime_ = timeForAnim_ = 0;
  Save();
  PublishFactor();
  ChangeCountOfBoosting.Emit();
}

void EventBooster::Save() const {
  Saver::SetData(keys_.countOfBoosting, countOfBoosting_);
  Saver::SetFloatData(keys_.boosterTime, boosterTime_);
  Saver::SetFloatData(keys_.timeForAnim, timeForAnim_);
}

}  // namespace pg::CommonEventLogic
