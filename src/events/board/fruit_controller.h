#pragma once

#include "engine/engine.h"
#include "event_variants/event_rules.h"

namespace pg::CommonEventLogic {

/// One item on an event's board: its picture, its level and its animations.
class FruitController : public Component {
 public:
  static constexpr Vec2 kSize{196, 180};
  /// How far below its middle an item touches the ground.
  static constexpr float kFoot = 55;
  static constexpr float kMergeSeconds = 0.4f;
  static constexpr float kSaleSeconds = 1.5f;

  FruitController(const EventRules& rules, int level);

  int level() const { return level_; }
  /// False from the moment it is sold or starts flying into a merge.
  bool inPlay() const { return state_ == State::InPlay; }
  bool sold() const { return state_ == State::Sold; }

  void PlayGrowAnimation() { animator_.Trigger("Grow"); }
  void PlayMergeAnimation();
  void PlayIncomeAnimation() { animator_.Trigger("Income"); }
  /// Returns the number of the tap since the item was last put down, from 1 to 10 and round again.
  int ShowCoinsClickAnimation();
  void ResetClicks() { animValue_ = 0; }

  /// Flies into a canvas point in `kMergeSeconds`.
  void Merge(Vec2 target);
  /// Fades away in `kSaleSeconds`.
  void SellFruit();

  Touchable& touchable;
  /// It has been sold or is flying into a merge.
  Signal<> leftPlay;

 private:
  enum class State { InPlay, Merging, Sold };

  void LeavePlay(State state);
  void Sparkle();

  int level_;
  State state_ = State::InPlay;
  int animValue_ = 0;
  Animator& animator_;
};

}  // namespace pg::CommonEventLogic
