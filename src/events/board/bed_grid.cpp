/*
 * Works out which beds touch on a staggered board and whether an item completes a group of three.
 * Both functions use plain bed numbers: `TouchingBeds` turns one into a row and an index and back
 * again, and `FindMerge` filters its answer by level. Nothing is stored here, so the caller passes
 * the levels of the moment.
 */
#include "events/board/bed_grid.h"

#include <numeric>

#include "core/game_limits.h"

namespace pg::CommonEventLogic {
namespace {

using Limits::kBedGridRows;

std::vector<int> EqualNeighbours(std::span<const int> levels, int bed) {
  std::vector<int> found = TouchingBeds(bed);
  std::erase_if(found, [&](int other) { return levels[other] != levels[bed]; });
  return found;
}

}  // namespace

// `bed` must lie on the grid, as the search for its row has no end check. Bed 6 is index 1 of row
// 1, and touches 7, 5, 1, 10, 11 and 2, in that order.
std::vector<int> TouchingBeds(int bed) {
  int row = 0, index = bed;
  while (index >= kBedGridRows[row]) index -= kBedGridRows[row++];

  // Rows as long as the first begin half a bed further left, so their second neighbour above and
  // below has the lower index; in the shorter rows it has the higher one.
  const int diagonal = kBedGridRows[row] == kBedGridRows.front() ? index - 1 : index + 1;
  const std::pair<int, int> candidates[] = {{row, index + 1}, {row, index - 1},    {row - 1, index},
                                            {row + 1, index}, {row + 1, diagonal}, {row - 1, diagonal}};
  std::vector<int> beds;
  for (const auto& [r, i] : candidates) {
    if (r < 0 || r >= std::ssize(kBedGridRows) || i < 0 || i >= kBedGridRows[r]) continue;
    beds.push_back(std::accumulate(kBedGridRows.begin(), kBedGridRows.begin() + r, i));
  }
  return beds;
}

std::optional<MergeOfThree> FindMerge(std::span<const int> levels, int bed) {
  // An item of the highest level has nothing to become.
  if (levels[bed] == 0 || levels[bed] >= Limits::kEventLevels) return std::nullopt;
  std::vector<int> found = EqualNeighbours(levels, bed);
  if (found.size() == 1) {
    // The item may be the end of a chain, whose middle then gathers the three.
    bed = found.front();
    found = EqualNeighbours(levels, bed);
  }
  if (found.size() < 2) return std::nullopt;
  // With more than two equal neighbours the first two are taken, so the order of `candidates`
  // decides which items are used up.
  return MergeOfThree{bed, {found[0], found[1]}};
}

}  // namespace pg::CommonEventLogic
