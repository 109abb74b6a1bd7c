#pragma once

#include <optional>
#include <vector>

#include "platform/date_time.h"

namespace pg::CommonEventLogic {

struct BedState {
  /// 0 for an empty bed; under a merge timer, the level that the timer will give.
  int level = 0;
  /// When the bed's timed merge began.
  std::optional<DateTime> mergeStart;
  bool operator==(const BedState&) const = default;
};

struct PotState {
  int level = 0;
  bool open = false;
  bool operator==(const PotState&) const = default;
};

/// What stands on the board of any event, in slot order.
struct BoardState {
  std::vector<BedState> beds;
  std::vector<PotState> pots;
  bool operator==(const BoardState&) const = default;
};

}  // namespace pg::CommonEventLogic
