#pragma once

#include <optional>

#include "delivery/data/level_data.h"
#include "delivery/data/tables.h"
#include "engine/engine.h"

namespace pg::FlowerDelivery {

/// The garden level at which the mode opens.
inline constexpr int kOpeningPlayerLevel = 20;

/// Holds the mode's tables and the level being played, for the whole run of the game.
class LevelLoader : public Singleton<LevelLoader> {
 public:
  static inline Signal<int> loadLevelEvent;
  static void LoadDeliveryLevel(int level) { loadLevelEvent.Emit(level); }

  /// A missing or malformed level is reported as a fault.
  static std::optional<LevelDataHolder> ReadLevelsDataFromAsset(int level);
  /// How many levels the map offers to a player of this garden level.
  static int GetAvailableLevels(int maxLevelInMainMode);
  /// The garden level that opens further levels: 0 when there is none, and `kLevelCount` after a reset.
  static int GetNextLevelForOpeningLevels(int maxLevelInMainMode);

  LevelDataHolder levelData;
  Inventory inventoryData;
  LevelReward levelReward;

 protected:
  void OnCreate() override;
  void OnEnable() override { Listen(loadLevelEvent, &LevelLoader::LoadLevelFromResources); }

 private:
  void LoadInventory();
  void LoadLevelReward();
  void LoadLevelFromResources(int level);
};

inline const LevelDataHolder& CurrentLevel() { return LevelLoader::instance->levelData; }
/// The value of a track at the step that the player has bought.
inline float UpgradeValue(Upgrade upgrade) { return LevelLoader::instance->inventoryData.Current(upgrade).value; }

}  // namespace pg::FlowerDelivery
