/*
 * Reads the delivery tables and level texts, holds the level in play and works out how many levels
 * a garden level opens. OnCreate fills both tables and puts level 1 in place. Afterwards a number
 * emitted on loadLevelEvent is read and parsed, and the result is stored before the scene switch,
 * because the level scene is built from the stored data.
 */
#include "delivery/data/level_loader.h"

#include <algorithm>
#include <stdexcept>

#include "delivery/data/progress.h"
#include "delivery/navigation.h"
#include "delivery/reports.h"
#include "progression/level/level_controller.h"

namespace pg::FlowerDelivery {
namespace {

/// Each of these garden levels adds one row of the map.
constexpr std::array kMainLevelForOpeningLevels{kOpeningPlayerLevel, 22, 25, 28, 32, 36, 42, 48, 54, 60};
constexpr int kLevelsPerOpening = 4;
static_assert(kMainLevelForOpeningLevels.size() * kLevelsPerOpening == kLevelCount);
static_assert(std::ranges::count(kMainLevelForOpeningLevels, kLevelCount) == 0, "That number means: all are open");

}  // namespace

void LevelLoader::LoadInventory() { inventoryData = Inventory(CSVReader::LoadGrid("FlowersData/Inventory")); }

void LevelLoader::LoadLevelReward() { levelReward = LevelReward(CSVReader::LoadGrid("FlowersData/LevelReward")); }

void LevelLoader::OnCreate() {
  LoadInventory();
  LoadLevelReward();
  if (auto first = ReadLevelsDataFromAsset(1)) levelData = std::move(*first);
}

std::optional<LevelDataHolder> LevelLoader::ReadLevelsDataFromAsset(int level) {
  const std::string path = fmt::format("DeliveryLevels/{}", level);
  try {
    if (const auto text = ReadResource(path)) return ParseLevel(*text);
    ReportFault(fmt::format("There is no {}", path));
  } catch (const std::invalid_argument& error) {
    ReportFault(fmt::format("{}: {}", path, error.what()));
  }
  return std::nullopt;
}

void LevelLoader::LoadLevelFromResources(int level) {
  std::optional<LevelDataHolder> data = ReadLevelsDataFromAsset(level);
  // A level that cannot be read leaves the held level, the scene and the attempt counts as they
  // were.
  if (!data) return;
  levelData = std::move(*data);
  SwitchToLevel();
  ReportLevelStart();
  ++Progress().attempts[levelData.level - 1];
}

int LevelLoader::GetAvailableLevels(int maxLevelInMainMode) {
  if (ResetCount() > 0) return kLevelCount;
  // Finds the first entry above the player's level, so an entry equal to it counts as reached. At
  // level 27 the entries 20, 22 and 25 are passed, which gives 3 * 4 = 12 levels; at 19 none is,
  // which gives 0.
  const auto next = std::ranges::upper_bound(kMainLevelForOpeningLevels, maxLevelInMainMode);
  return static_cast<int>(next - kMainLevelForOpeningLevels.begin()) * kLevelsPerOpening;
}

int LevelLoader::GetNextLevelForOpeningLevels(int maxLevelInMainMode) {
  if (ResetCount() > 0) return kLevelCount;
  const auto next = std::ranges::upper_bound(kMainLevelForOpeningLevels, maxLevelInMainMode);
  return next == kMainLevelForOpeningLevels.end() ? 0 : *next;
}

}  // namespace pg::FlowerDelivery
