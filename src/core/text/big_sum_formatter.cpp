/*
 * Shortens an amount by dividing it by 1000 until it rounds below that, then uses the number of
 * divisions as a text key into a suffix table. The table is built from a CSV grid and shared by
 * later calls.
 */
#include "core/text/big_sum_formatter.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/static.h"
#include "engine/log.h"
#include "platform/platform.h"

namespace pg::BigSumFormatter {
namespace {

constexpr auto kBigNumbersPath = "BigNumbers/GameNumbers";
constexpr int kStep = 1000;

Static<SuffixTable> suffixes;

}  // namespace

std::string FormatEveryThirdPower(double target) {
  // Infinity stays infinite under division, so the loop below would never end.
  if (std::isinf(target)) return {};
  // The negated test also catches NaN; negative amounts come here too and are shown undivided.
  if (!(target >= kStep)) return CurrentCulture().FormatFixed(target, 1);
  int divisions = 0;
  // Rounding decides when to stop: 999600 becomes 999.6, which rounds to 1000, so it is divided
  // again and shows as 1.0 with the suffix of key "2".
  do {
    target /= kStep;
    ++divisions;
  } while (std::nearbyint(target) >= kStep);

  const SuffixTable& table = BigNumberDictionary();
  const auto suffix = table.find(std::to_string(divisions));
  return suffix == table.end() ? std::string() : CurrentCulture().FormatFixed(target, 1) + suffix->second;
}

std::string FormatEveryThirdPower(int target) {
  return target < kStep ? std::to_string(target) : FormatEveryThirdPower(static_cast<double>(target));
}

SuffixTable ParseFile(const CsvGrid& grid) {
  SuffixTable table;
  for (int row = 0; row < grid.rows(); ++row) {
    const std::string& key = grid.Cell(0, row);
    for (int column = 1; column < grid.columns() && !key.empty(); ++column) {
      const std::string& suffix = grid.Cell(column, row);
      // The first suffix found for a key wins; later ones are only logged.
      if (!suffix.empty() && !table.emplace(key, suffix).second) Log(fmt::format("Key {} already exist", key));
    }
  }
  return table;
}

SuffixTable LoadBigNumbersFileFormatter() { return ParseFile(CSVReader::LoadGrid(kBigNumbersPath)); }

SuffixTable& BigNumberDictionary() {
  // An empty table counts as not loaded, so a load that yields nothing is tried again on the next
  // call.
  if (suffixes->empty()) suffixes = LoadBigNumbersFileFormatter();
  return *suffixes;
}

}  // namespace pg::BigSumFormatter
