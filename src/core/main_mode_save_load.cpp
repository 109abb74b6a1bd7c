/*
 * Reads the saved garden into savedStorageProgress and works from that copy. LoadFlowersPrefabs
 * begins with ReadSavedBoard, which fills the record, has LoadPrefabs gather asset indexes from it
 * and adds the player's own level. CountFlowerRewindForOffer reads the same record without loading
 * it, so it gives 0 until a board is there.
 */
#include "core/main_mode_save_load.h"

#include <algorithm>

#include "core/constants_values.h"
#include "core/player_level.h"
#include "core/save_load_manager.h"
#include "core/tables/stats_game_data.h"
#include "engine/log.h"
#include "frame/asset_loader_system.h"

namespace pg {
namespace {

// Levels start at 1 and asset indexes at 0: level 5 adds index 4, level 0 adds nothing, and a
// repeated level is added once.
void AddIndexOf(int level, std::vector<int>& indexes) {
  if (level > 0 && std::ranges::find(indexes, level - 1) == indexes.end()) indexes.push_back(level - 1);
}

}  // namespace

Task<> MainModeSaveLoad::LoadFlowersPrefabs() {
  std::vector<Task<>> loads;
  for (const int index : ReadSavedBoard()) loads.push_back(AssetLoaderSystem::instance->LoadFlowers(index));
  return WhenAll(std::move(loads));
}

std::vector<int> MainModeSaveLoad::ReadSavedBoard() {
  const int playerLevel = PlayerLevel();
  if (SaveLoadManager::CheckFileExistingByFileName(ConstantsValues::flowerStorageSaveFileName)) {
    savedStorageProgress = SaveLoadManager::LoadFlowerStorageData();
  } else if (playerLevel < 2) {
    Log("Start new game!!!!");
  } else if (auto backup = SaveLoadManager::LoadBackUp()) {
    savedStorageProgress = std::move(backup);
  }
  std::vector<int> indexes;
  LoadPrefabs(indexes);
  AddIndexOf(playerLevel, indexes);
  return indexes;
}

void MainModeSaveLoad::LoadPrefabs(std::vector<int>& levelsIndex) const {
  if (!savedStorageProgress) return;
  for (const int level : savedStorageProgress->flowerbedsFlowerLevel) AddIndexOf(level, levelsIndex);
  for (const int level : savedStorageProgress->flowerPotsFlowerLevel) AddIndexOf(level, levelsIndex);
}

double MainModeSaveLoad::CountFlowerRewindForOffer(int minutes) const {
  if (!savedStorageProgress || !StatsGameData::instance->HasFlowerStats()) return 0;
  const FlowerStorageSaver& board = *savedStorageProgress;
  std::vector<int> levels = board.flowerPotsFlowerLevel;
  for (size_t bed = 0; bed < board.isBoxes.size(); ++bed) {
    if (!board.isBoxes[bed]) levels.push_back(board.flowerbedsFlowerLevel[bed]);
  }
  // With 2 open pots, levels 3, 0, 7 and 5 are cut to 7 and 5. When there are fewer flowers than
  // open pots, resize fills up with zeros, which the loop below skips.
  std::ranges::sort(levels, std::greater());
  levels.resize(std::ranges::count(board.flowerPotsOpened, true));

  const FlowerStatsHolder& stats = StatsGameData::instance->CurrentFlowerStats();
  double perSecond = 0;
  for (const int level : levels) {
    // A performance of 10 with a frequency of 4 adds 2.5 a second, so 300 over 2 minutes.
    if (level > 0) perSecond += stats.performance[level - 1] / stats.frequency[level - 1];
  }
  return perSecond * 60 * minutes;
}

}  // namespace pg
