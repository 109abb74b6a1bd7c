#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

// The staggered rows of 5, 4, 5 and 4 beds, numbered row by row, and their merge of three.

namespace pg::CommonEventLogic {

/// The beds that touch one, in the order in which a merge looks at them.
std::vector<int> TouchingBeds(int bed);

struct MergeOfThree {
  /// The bed that gets the new item.
  int target = 0;
  std::array<int, 2> others{};
  bool operator==(const MergeOfThree&) const = default;
};

/// The merge that the item on `bed` sets off. `levels` has 0 for a bed with nothing that could merge.
std::optional<MergeOfThree> FindMerge(std::span<const int> levels, int bed);

}  // namespace pg::CommonEventLogic
