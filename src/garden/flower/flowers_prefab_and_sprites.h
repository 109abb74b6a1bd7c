#pragma once

#include "engine/engine.h"

namespace pg {

/// Hands out the flowers' pictures, has those that the next merges bring made ahead, and releases those of low levels
/// that the board has left behind.
class FlowersPrefabAndSprites : public Singleton<FlowersPrefabAndSprites> {
 public:
  /// The picture of level `index` + 1 from the asset cache; empty if it cannot be loaded.
  static Task<Sprite> GetFlowerPrefab(int index);
  /// The icon of a level, for lists and buttons.
  static Sprite FlowerSprite(int level);

  /// Releases the levels of the range that no slot holds.
  void Unload(int startValue, int maxValue);
  /// Forgets the pictures from index `minValue` up to, but not including, `maxValue`.
  static void DeleteLinksOnFlowersInArray(int minValue, int maxValue);

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  /// Keeps ready the burst of a merge and the flower of the level above each on the board.
  void PrepareMerges();

  Handle<Object> mergesAhead_;
  std::vector<int> levelsAhead_;
};

}  // namespace pg
