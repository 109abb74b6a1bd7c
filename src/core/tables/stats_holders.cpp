/*
 * Fills the arrays of the balance holders from a grid, one column per array and one row per entry.
 * The order of the chained calls is the order of the table's columns, so moving, adding or
 * dropping a call shifts all that follow. The first bad strict cell stops the reading, and what
 * was read before it stays.
 */
#include "core/tables/stats_holders.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/log.h"

namespace pg {
namespace {

/// Reads a grid's columns from left to right, until one of them fails.
class ColumnReader {
 public:
  explicit ColumnReader(const CsvGrid& grid) : grid_(grid), rows_(grid.rows() - 1) {
    // Drops trailing blank rows, which strict columns would otherwise try to parse. A heading, 30
    // rows and a final line feed make 32 lines, and rows_ falls from 32 to 30.
    const auto isBlank = [&](int row) { return grid.Cell(0, row).empty() && !grid.Has(1, row); };
    while (rows_ > 0 && isBlank(rows_)) --rows_;
  }

  bool ok() const { return ok_; }

  template <class T, size_t kSize>
  ColumnReader& Lenient(std::array<T, kSize>& entries) {
    // Never fails: the grid gives 0 for text it cannot read.
    return Next(entries, [&](int row) -> std::optional<T> {
      if constexpr (std::is_integral_v<T>) return grid_.LenientInteger(column_, row);
      return grid_.LenientDecimal(column_, row);
    });
  }

  template <class T, size_t kSize>
  ColumnReader& Strict(std::array<T, kSize>& entries) {
    return Next(entries, [&](int row) -> std::optional<T> {
      const auto value = grid_.StrictDecimal(column_, row);
      // The range is checked before the cast, which is undefined for a value that T cannot hold.
      if (!value || std::abs(*value) > std::numeric_limits<T>::max()) return std::nullopt;
      return static_cast<T>(*value);
    });
  }

 private:
  ColumnReader& Next(auto& entries, const auto& parse) {
    // Row 0 is skipped, so row 1 fills entry 0. Surplus rows are ignored, and entries without a
    // row or column keep their values.
    for (int row = 1; ok_ && column_ < grid_.columns() && row <= std::min<int>(rows_, entries.size()); ++row) {
      if (const auto value = parse(row)) {
        entries[row - 1] = *value;
      } else {
        ok_ = false;
        ReportFault(fmt::format("balance table: \"{}\" in row {}, column {} is no number with a decimal comma",
                                grid_.Cell(column_, row), row, column_));
      }
    }
    // Advances even after a failure, but ok_ then keeps later columns from being read, so one
    // table reports one fault.
    ++column_;
    return *this;
  }

  const CsvGrid& grid_;
  int rows_;
  int column_ = 0;
  bool ok_ = true;
};

}  // namespace

bool FlowerStatsHolder::Read(const CsvGrid& grid) {
  ColumnReader columns(grid);
  columns.Lenient(price)
      .Strict(performance)
      .Strict(frequency)
      .Lenient(prizeWOFSoftCurrencySmallPack)
      .Lenient(prizeWOFSoftCurrencyBigPack)
      .Strict(offlineIncomePerSec)
      .Lenient(maxOfflineIncome)
      .Strict(levelsOfDroppedFlower)
      .Lenient(maxFlowerLevelBoughtByCoins)
      .Lenient(maxFlowerLevelBoughtByCrystals);
  // Needs both level columns read first. Limits of 12 by crystals and 9 by coins leave 3; 5 and 9
  // leave 0, not -4.
  std::ranges::transform(maxFlowerLevelBoughtByCrystals, maxFlowerLevelBoughtByCoins,
                         countOfFlowerLevelBoughtByCrystals.begin(),
                         [](int byCrystals, int byCoins) { return std::max(byCrystals - byCoins, 0); });
  return columns.ok();
}

bool StatsHolder::Read(const CsvGrid& grid) {
  return ColumnReader(grid)
      .Lenient(price)
      .Strict(performance)
      .Strict(frequency)
      .Lenient(maxLevelBoughtByCoins)
      .Lenient(maxLevelBoughtByAds)
      .Lenient(maxLevelBoughtByCrystals)
      .Lenient(levelUpRewardCoins)
      .Lenient(levelUpRewardCrystals)
      .Lenient(mergeTime)
      .Lenient(availablePotCount)
      .ok();
}

}  // namespace pg
