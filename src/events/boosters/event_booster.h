#pragma once

#include <array>

#include "engine/engine.h"
#include "events/run/event.h"

namespace pg::CommonEventLogic {

/// The factor on the time between a pot's payouts has changed.
inline Signal<float> ChangeFruitBoost;
/// The factor on the income of a tap has changed.
inline Signal<float> SetForcedTap;

struct BoosterOffer {
  /// The name of its panel in the window.
  std::string_view name;
  int units;
  /// In crystals; 0 for a video.
  int price;
  /// What analytics calls it.
  std::string_view label;
};

/// What sets the two boosters apart.
struct BoosterRules {
  /// The start of its objects' names.
  std::string_view name;
  std::string_view titleKey;
  std::string_view descriptionKey;
  std::string_view icon;
  BoosterKeys EventRules::*keys;
  /// Hears `factor` while the booster runs, and 1 when it ends.
  Signal<float>* factorChanged;
  float factor;
  float secondsPerUnit;
  /// Follows the event's name in the report of spent crystals.
  std::string_view spendSource;
  std::array<BoosterOffer, 3> offers;
};

inline constexpr BoosterRules kAcceleration{
    .name = "acceleration",
    .titleKey = "event_acceleration_title",
    .descriptionKey = "event_acceleration_text",
    .icon = "events/speed_icon",
    .keys = &EventRules::acceleration,
    .factorChanged = &ChangeFruitBoost,
    .factor = 0.5f,
    .secondsPerUnit = 60,
    .spendSource = "SpeedUp",
    .offers = {
        {{"video", 2, 0, "SpeedUp_2min"}, {"crystals", 4, 10, "SpeedUp_4min"}, {"full", 10, 20, "SpeedUp_10min"}}}};

inline constexpr BoosterRules kForcedTap{
    .name = "forcedTap",
    .titleKey = "event_forced_tap_title",
    .descriptionKey = "event_forced_tap_text",
    .icon = "events/tap_icon",
    .keys = &EventRules::forcedTap,
    .factorChanged = &SetForcedTap,
    .factor = 2,
    .secondsPerUnit = 30,
    .spendSource = "ClickUp",
    .offers = {
        {{"video", 2, 0, "ClickUp_1min"}, {"crystals", 4, 10, "ClickUp_2min"}, {"full", 10, 20, "ClickUp_5min"}}}};

/// A booster that runs down in game time while its event's scene is open, and waits in the store between visits.
class EventBooster : public Component {
 public:
  static constexpr int kMaxUnits = BoosterGauge::kMaxUnits;

  EventBooster(const EventRules& event, const BoosterRules& boosterRules);

  bool CheckIfBoostExist() const { return gauge_.units() > 0; }
  int countOfBoosting() const { return gauge_.units(); }
  float boosterTime() const { return static_cast<float>(gauge_.secondsLeft()); }

  bool HasRoomFor(const BoosterOffer& offer) const { return gauge_.HasRoomFor(offer.units); }
  /// Does nothing without room for it.
  void Grant(const BoosterOffer& offer);

  const BoosterRules& rules;
  Signal<> ChangeCountOfBoosting;

 protected:
  void OnStart() override { PublishFactor(); }
  void Update() override;

 private:
  void PublishCount();
  void PublishFactor() const { rules.factorChanged->Emit(CheckIfBoostExist() ? rules.factor : 1); }

  const EventSchedule& schedule_;
  BoosterGauge gauge_;
};

}  // namespace pg::CommonEventLogic
