/*
 * Turns two CSV grids into fixed arrays of upgrade steps and level rewards, and finds the stored
 * step of an upgrade track. Both grids are read from below one header row, and the enum value of
 * an upgrade picks its key as well as its columns. The step is looked up on each call of Current,
 * so a newly saved one counts without rebuilding the table.
 */
#include "delivery/data/tables.h"

#include <algorithm>

#include "core/constants_values.h"
#include "core/saver.h"

namespace pg::FlowerDelivery {
namespace {

constexpr int kHeaderRows = 1;

constexpr int kCrystalsColumn = 0;
constexpr int kFirstDollarColumn = 1;
constexpr int kFlowerCountColumn = 5;

}  // namespace

const char* SavingKey(Upgrade upgrade) {
  using namespace ConstantsValues;
  // The keys must stay in the order of the Upgrade enum, whose value is the index here.
  constexpr std::array<const char*, kUpgradeCount> kKeys{fieldCountLevel,          rakeCooldownLevel,
                                                         wateringCanCooldownLevel, sprayCooldownLevel,
                                                         seedsGrowthTimeLevel,     seedsCooldownLevel};
  return kKeys[static_cast<int>(upgrade)];
}

// A stored 12 becomes 9 and a stored -1 becomes 0, so the result can index a track's steps
// directly.
int UpgradeIndex(Upgrade upgrade) { return std::clamp(Saver::GetData(SavingKey(upgrade)), 0, kMaxUpgradeLevels - 1); }

Inventory::Inventory(const CsvGrid& grid) {
  for (int track = 0; track < kUpgradeCount; ++track) {
    for (int index = 0; index < kMaxUpgradeLevels; ++index) {
      // Each track has a value column with its price column to the right: track 2 at step 3 reads
      // columns 4 and 5 of row 4.
      const int valueColumn = 2 * track, row = kHeaderRows + index;
      tracks_[track][index] = {.value = static_cast<float>(grid.StrictDecimal(valueColumn, row).value_or(0)),
                               .price = grid.LenientInteger(valueColumn + 1, row)};
    }
  }
}

LevelReward::LevelReward(const CsvGrid& grid) {
  for (int index = 0; index < kLevelCount; ++index) {
    const int row = kHeaderRows + index;
    Row& reward = rows_[index];
    reward.hardRewardFirstCompletion = grid.LenientInteger(kCrystalsColumn, row);
    for (int star = 0; star < kStarCount; ++star) {
      reward.dollarReward[star] = grid.LenientInteger(kFirstDollarColumn + star, row);
    }
    reward.countOfFlowers = grid.LenientInteger(kFlowerCountColumn, row);
  }
}

}  // namespace pg::FlowerDelivery
