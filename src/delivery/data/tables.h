#pragma once

#include <array>

#include "core/tables/csv_reader.h"
#include "delivery/data/level_data.h"

namespace pg::FlowerDelivery {

/// The upgrade tracks, in the order of the upgrade table's columns.
enum class Upgrade { Fields, Rake, WateringCan, Spray, SeedsGrowthTime, SeedsCooldown };
inline constexpr int kUpgradeCount = 6;
inline constexpr int kMaxUpgradeLevels = 10;

const char* SavingKey(Upgrade upgrade);
/// The stored step of a track, from 0 to 9.
int UpgradeIndex(Upgrade upgrade);

/// The upgrade table: for each track and step, the value in force and the price of the next step (0 at the last).
class Inventory {
 public:
  struct Step {
    float value = 0;
    int price = 0;
  };

  Inventory() = default;
  explicit Inventory(const CsvGrid& grid);

  const Step& At(Upgrade upgrade, int index) const { return tracks_[static_cast<int>(upgrade)][index]; }
  const Step& Current(Upgrade upgrade) const { return At(upgrade, UpgradeIndex(upgrade)); }

 private:
  std::array<std::array<Step, kMaxUpgradeLevels>, kUpgradeCount> tracks_{};
};

/// The reward table: what winning each level pays.
class LevelReward {
 public:
  struct Row {
    int hardRewardFirstCompletion = 0;
    /// For one, two and three stars.
    std::array<int, kStarCount> dollarReward{};
    int countOfFlowers = 0;
  };

  LevelReward() = default;
  explicit LevelReward(const CsvGrid& grid);

  const Row& Of(int level) const { return rows_[level - 1]; }

 private:
  std::array<Row, kLevelCount> rows_{};
};

}  // namespace pg::FlowerDelivery
