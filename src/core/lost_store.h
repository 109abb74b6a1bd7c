#pragma once

#include <span>

namespace pg {

/// What one mode's record files prove about a player whose preference store was lost.
struct RecordWitness {
  /// The least player level that the records prove; 1 when they prove nothing.
  int (*level)();
  /// Marks as done the mode's tutorials whose results the records hold, for a player of that level.
  void (*tutorials)(int level);
};

/// A store that holds no player level beside a saved garden was lost, with the coins and crystals that only it held.
/// Rather than a new game over the grown garden, it gets the level and the finished tutorials that the records prove,
/// so that no level-up pays again. Does nothing to any other store.
void RebuildLostStore(std::span<const RecordWitness> witnesses);

}  // namespace pg
