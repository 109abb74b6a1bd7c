#pragma once

#include "delivery/level/level_scene.h"
#include "frame/idle_timer.h"
#include "frame/kit/tutorial.h"

namespace pg::FlowerDelivery {

/// On the first two levels, shows the next useful move to a player who has not touched the screen for a while.
class SoftTutorialController : public Component {
 public:
  SoftTutorialController(const LevelScene& level, Object& parent);

 protected:
  void Update() override;

 private:
  void CheckOrder();
  void PlantFlowerTutorial(int flower);
  void PotTutorial(int pot, const TableController& table);
  void DragFlowerTutorial(const Plant& flower, const TableController& table);
  /// Drags the entry to the target, or taps the palette's tab while the entry is out of sight.
  void Bring(Palette palette, int item, Object& target);
  void ShowHand();

  const LevelScene level_;
  ui::Hand& hand_;
  IdleTimer idle_;
};

}  // namespace pg::FlowerDelivery
