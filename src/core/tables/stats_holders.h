#pragma once

#include <array>

#include "core/game_limits.h"
#include "core/tables/csv_reader.h"

namespace pg {

/// The garden's balance table; entry L - 1 belongs to level L.
struct FlowerStatsHolder {
  template <class T>
  using Column = std::array<T, Limits::kFlowerLevels>;

  // By flower level.
  Column<double> price{};
  /// Coins for each income cycle.
  Column<double> performance{};
  /// Seconds for each income cycle.
  Column<float> frequency{};

  // By player level.
  Column<double> prizeWOFSoftCurrencySmallPack{};
  Column<double> prizeWOFSoftCurrencyBigPack{};
  Column<double> offlineIncomePerSec{};
  Column<double> maxOfflineIncome{};
  Column<float> levelsOfDroppedFlower{};
  Column<int> maxFlowerLevelBoughtByCoins{};
  Column<int> maxFlowerLevelBoughtByCrystals{};
  Column<int> countOfFlowerLevelBoughtByCrystals{};

  /// Takes the rows after the header, ignoring surplus ones. A strict cell that does not parse is reported as a fault
  /// and stops the reading; what was read before it stays.
  bool Read(const CsvGrid& grid);
};

/// An event's balance table; entry L - 1 belongs to level L. Columns that an event's table lacks stay zero.
struct StatsHolder {
  template <class T>
  using Column = std::array<T, Limits::kEventLevels>;

  // By item level.
  Column<double> price{};
  Column<double> performance{};
  Column<float> frequency{};

  // By the event's top level.
  Column<int> maxLevelBoughtByCoins{};
  Column<int> maxLevelBoughtByAds{};
  Column<int> maxLevelBoughtByCrystals{};
  Column<int> levelUpRewardCoins{};
  Column<int> levelUpRewardCrystals{};

  /// Cactus and vegetable events.
  Column<int> mergeTime{};
  /// Cactus event.
  Column<int> availablePotCount{};

  /// As FlowerStatsHolder::Read.
  bool Read(const CsvGrid& grid);
};

// Each event's table has a type of its own, under which AllData keeps it.
struct FruitStatsHolder : StatsHolder {};
struct CactusStatsHolder : StatsHolder {};
struct MushroomStatHolder : StatsHolder {};
struct VegetableStatsHolder : StatsHolder {};

}  // namespace pg
