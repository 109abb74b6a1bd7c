#pragma once

#include "engine/engine.h"

namespace pg {

class FlowerController;
class FlowerStorage;

/// Creates flowers in one slot: at once when the level's picture is loaded, else as soon as it is.
class SpawnFlowerController : public Component {
 public:
  explicit SpawnFlowerController(FlowerStorage& slot) : slot_(slot) {}

  /// Out of a box.
  Task<> SpawnFlowers(int level);
  /// From the saved board.
  Task<> SpawnFlowersAtStart(int level);
  Task<> SpawnFlowersByMerging(int level);

 private:
  Task<> Spawn(int level, void (FlowerController::*animate)());

  FlowerStorage& slot_;
};

}  // namespace pg
