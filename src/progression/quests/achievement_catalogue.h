#pragma once

#include "core/records/records.h"
#include "core/tables/stats_holders.h"

/// The 36 achievements. Those for flowers are keyed by the flower's level ("4"), those for the player's level "level5".
namespace pg::AchievementCatalogue {

std::string LevelKey(int level);

/// Nothing achieved yet; coin rewards are fixed from `stats`.
AchievementDictionary Fresh(const FlowerStatsHolder& stats);

/// The current catalogue with the progress and claims of one stored by any version of the game. An entry that is still
/// in the catalogue under the same terms keeps its stored reward.
AchievementDictionary Upgraded(const AchievementDictionary& stored, const FlowerStatsHolder& stats);

/// As `Upgraded`, for the oldest file, whose targets and rewards no longer hold.
AchievementDictionary FromLegacy(const AchievementDictionary& legacy, const FlowerStatsHolder& stats);

}  // namespace pg::AchievementCatalogue
