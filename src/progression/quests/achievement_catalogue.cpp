/*
 * Builds the list of achievements from two tables of goals and moves stored progress into it.
 * Fresh makes the bare list, FromLegacy lays old progress over it, and Upgraded starts from that
 * result and then restores whole stored entries where their terms still hold. Nothing is written
 * to disk here; the caller saves what it gets.
 */
#include "progression/quests/achievement_catalogue.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "engine/log.h"

namespace pg::AchievementCatalogue {
namespace {

struct FlowerGoal {
  int level;
  int flowers;
  /// The reward, in payouts of such a flower.
  int payouts;
};

struct LevelGoal {
  int level;
  int crystals;
};

// Each level becomes a key, so it may appear only once. {4, 5, 50} asks for five flowers of level
// 4 and pays 50 payouts of that flower.
constexpr FlowerGoal kFlowerGoals[] = {
    {4, 5, 50},     {6, 10, 50},    {10, 12, 50},   {20, 14, 75},   {30, 16, 75},   {40, 18, 75},   {45, 20, 100},
    {50, 22, 100},  {55, 24, 100},  {60, 26, 100},  {65, 28, 100},  {70, 30, 100},  {75, 32, 100},  {80, 32, 100},
    {85, 32, 100},  {90, 32, 100},  {95, 32, 100},  {100, 32, 100}, {105, 32, 100}, {115, 32, 100}, {120, 32, 100},
    {125, 32, 100}, {130, 32, 100}, {140, 32, 100}, {150, 32, 100}, {160, 32, 100}};

constexpr LevelGoal kLevelGoals[] = {{5, 1},  {10, 2},  {15, 3},   {20, 5},   {40, 7},
                                     {60, 9}, {80, 12}, {120, 15}, {140, 20}, {160, 25}};

/// Older catalogues ended on the top flower of their time; its progress went to the next round level.
constexpr std::pair<std::string_view, std::string_view> kSuccessors[] = {{"74", "75"}, {"94", "95"}};

/// No older catalogue had this many entries.
constexpr size_t kFewestCurrentEntries = 32;

// Target, reward, name and description stay those of `to`, so old progress is measured by the new
// terms.
void CopyProgress(const Achievement& from, Achievement& to) {
  to.currentAchValue = from.currentAchValue;
  to.isCompletedLine = from.isCompletedLine;
  to.completed = from.completed;
  to.isFinished = from.isFinished;
}

}  // namespace

std::string LevelKey(int level) { return fmt::format("level{}", level); }

AchievementDictionary Fresh(const FlowerStatsHolder& stats) {
  AchievementDictionary catalogue;
  for (const auto [level, flowers, payouts] : kFlowerGoals) {
    Achievement& entry = catalogue[std::to_string(level)];
    // Also marks the entry as one paid in coins: Upgraded takes a `name` of 0 for a level goal,
    // and the loop below leaves the field alone.
    entry.name = level;
    entry.maxAchValue = flowers;
    // Levels start at 1 and the table at 0. A payout of 20 with 50 payouts gives a reward of 1000.
    entry.achReward = stats.performance[level - 1] * payouts;
  }
  for (const auto [level, crystals] : kLevelGoals) {
    Achievement& entry = catalogue[LevelKey(level)];
    entry.description = "ach_get_level_text";
    entry.maxAchValue = level;
    entry.achReward = crystals;
  }
  return catalogue;
}

AchievementDictionary FromLegacy(const AchievementDictionary& legacy, const FlowerStatsHolder& stats) {
  AchievementDictionary catalogue = Fresh(stats);
  for (auto& [key, entry] : catalogue) {
    if (legacy.contains(key)) CopyProgress(legacy.at(key), entry);
  }
  for (const auto& [retired, successor] : kSuccessors) {
    // Each successor has to be a level in kFlowerGoals, since `at` needs an existing key.
    if (legacy.contains(retired)) CopyProgress(legacy.at(retired), catalogue.at(successor));
  }
  return catalogue;
}

AchievementDictionary Upgraded(const AchievementDictionary& stored, const FlowerStatsHolder& stats) {
  // The size alone tells the age: 31 entries or fewer mean an older catalogue.
  const bool hasOlderCrystalRewards = stored.size() < kFewestCurrentEntries;
  if (hasOlderCrystalRewards) {
    Log("Achievements.Count <= 31");
    Log(fmt::format("{} Achievements count before", stored.size()));
  }
  AchievementDictionary catalogue = FromLegacy(stored, stats);
  for (auto& [key, entry] : catalogue) {
    const bool paysCoins = entry.name != 0;
    // Restoring the whole entry keeps its stored reward. Crystal entries from an older catalogue
    // are left out, so they have the copied progress but today's reward; coin entries are restored
    // from either.
    if (stored.contains(key) && (paysCoins || !hasOlderCrystalRewards)) entry = stored.at(key);
  }
  if (hasOlderCrystalRewards) Log(fmt::format("{} Achievements count after deleting", catalogue.size()));
  return catalogue;
}

}  // namespace pg::AchievementCatalogue
