#pragma once

#include "engine/engine.h"

namespace pg::FlowerDelivery {

/// The road of houses, one for each level on offer, and the sign that tells what opens more.
class LevelMapController : public Component {
 public:
  /// Fills its object, which must have a size.
  LevelMapController();

  /// How far the map scrolls to show this level among `availableLevels`.
  static float ScrollTarget(int level, int availableLevels);

 protected:
  void OnStart() override;

 private:
  ScrollView& levelScroll_;
  int availableLevelsCount_;
};

}  // namespace pg::FlowerDelivery
