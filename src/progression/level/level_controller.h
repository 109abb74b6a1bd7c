#pragma once

#include "core/tables/stats_holders.h"
#include "engine/engine.h"

namespace pg {

/// The garden's balance table.
const FlowerStatsHolder& FlowerStats();
/// What a potted flower of this level earns, before any bonus or booster.
double BaseIncomePerSecond(int level);
/// How many times the garden has been started again from the top level.
int ResetCount();

/// The player's level, which is the highest flower ever merged, and everything that follows from its rising.
class LevelController : public Singleton<LevelController> {
 public:
  /// The level of the flower that a merge has just made.
  static inline Signal<int> ChangeHighestLevel;
  static void InvokeChangeHighestLevel(int mergeLevel) { ChangeHighestLevel.Emit(mergeLevel); }

  /// From 1 to 160, in any scene.
  static int HighestFlowerLevel();
  /// Stores the level, and does nothing else.
  static void SetHighestFlowerLevel(int level);
  /// Whether a feature that opens at `level` is open; after a reset all are.
  static bool HasOpened(int level) { return HighestFlowerLevel() >= level || ResetCount() > 0; }
  /// Draws the level of a dropped or gifted flower.
  static int CountAndChooseLevel();

  void ChangeHighestFlowerLevel(int mergeLevel);
  /// Sets the level without a level-up.
  void ResetData(int level);

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace pg
