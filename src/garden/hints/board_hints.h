#pragma once

#include "engine/engine.h"
#include "frame/idle_timer.h"
#include "garden/hints/hint_hand.h"

namespace pg {

class FlowerController;
class FlowerStorage;

/// Where a hand touches whatever stands in a slot.
ui::Spot SpotOn(const FlowerStorage& slot);

/// Nudges a new player to merge, to buy, and to tap a potted flower.
class BoardHints : public Component {
 public:
  explicit BoardHints(Object& hands);

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void FindFirstLevel();
  Routine StartHandAnimation(Vec2 firstFlower, Vec2 secondFlower);
  void DetectInactivity();
  void ShowHintForGettingIncomeByClick();

  Object& hands_;
  Object& mergeHand_;
  TapHint& buyHand_;
  TapHint& tapHand_;
  Handle<FlowerController> tappedFlower_;
  IdleTimer idle_;
  bool tapHintShown_ = false;
};

}  // namespace pg
