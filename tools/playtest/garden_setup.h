#pragma once

#include <vector>

#include "playtest/session.h"

namespace pg {

/// A saved game to start from, with the garden's tutorials done. It is written while the game is not running:
///
///     SetUpGarden(session, {.level = 20, .coins = 1e9, .beds = {15, 15, Box(12)}, .pots = {20}});
///     session.Start();
///
/// A play script does the same with `garden 20` or `garden 20 "15 15 b12" "20"`.
struct GardenSetup {
  int level = 1;
  /// A balance of 0 leaves the stored one alone.
  double coins = 0;
  int crystals = 0;
  /// Flower levels in slot order, 0 for an empty slot. The slots named are open, as are those that the level has
  /// earned.
  std::vector<int> beds;
  std::vector<int> pots;
};

/// A bed's entry for a closed box.
constexpr int Box(int level) { return -level; }

void SetUpGarden(Session& session, const GardenSetup& setup);

/// Reads levels such as "15 0 b12", where "b" marks a box.
std::vector<int> ParseSlots(std::string_view text);

}  // namespace pg
