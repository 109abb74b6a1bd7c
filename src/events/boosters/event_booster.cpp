#include "events/boosters/event_booster.h"

namespace pg::CommonEventLogic {
namespace {

/// A little over the minute that a unit of acceleration buys, so that a boost ends by its time with a unit still lit.
constexpr double kSecondsToUseUnit = 60.05;

}  // namespace

EventBooster::EventBooster(const EventRules& event, const BoosterRules& boosterRules)
    : rules(boosterRules), schedule_(Event::Of(event.kind).schedule), gauge_(event.*rules.keys, kSecondsToUseUnit) {}

void EventBooster::Grant(const BoosterOffer& offer) {
  if (gauge_.Add(offer.units, offer.units * rules.secondsPerUnit)) PublishCount();
}

void EventBooster::Update() {
  // Behind the window that ends the run.
  if (schedule_.running() && gauge_.Drain(Time::delta())) PublishCount();
}

void EventBooster::PublishCount() {
  PublishFactor();
  ChangeCountOfBoosting.Emit();
}

}  // namespace pg::CommonEventLogic
