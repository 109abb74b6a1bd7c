/*
 * Answers from fixed tables what a level opens and pays. Slot openings are looked up by level or
 * by the number already open, features by an exact level, and rewards by the level's place in a
 * repeating gift cycle. The overloads without a level use the player's stored one, so that level
 * must be up to date before they are called.
 */
#include "progression/level/level_up_reward_controller.h"

#include <span>

#include "garden/board/slot_groups.h"
#include "progression/level/level_controller.h"

namespace pg {
namespace {

/// From `level` on, `count` slots are open.
struct Opening {
  int level;
  // A running total, not the number added at this level.
  int count;
};

// The remaining slots come from the shop.
constexpr Opening kBedOpenings[] = {{1, 2}, {2, 3},  {3, 4},   {4, 5},   {5, 6},   {6, 7},
                                    {8, 8}, {11, 9}, {14, 10}, {18, 11}, {25, 12}, {35, 13}};
// Levels and counts must both rise from entry to entry, because the lookups search by either one
// with upper_bound. Level 3 opens two pots at once, from 1 to 3.
constexpr Opening kPotOpenings[] = {{2, 1}, {3, 3}, {9, 4}, {15, 5}, {22, 6}, {40, 7}};

struct Mechanic {
  int level;
  const char* icon;
};

// Only the first entry for a level is found, so two features must not share one.
constexpr Mechanic kMechanics[] = {
    {LevelUpRewardController::levelForOpeningMarket, "garden/icon_market"},
    {LevelUpRewardController::levelForOpeningWOF, "progression/icon_wheel"},
    {LevelUpRewardController::levelForOpeningAcceleration, "progression/icon_acceleration"},
    {LevelUpRewardController::levelForOpeningQuests, "progression/icon_quests"},
    {LevelUpRewardController::levelForOpeningRewindTime, "progression/icon_rewind"},
};

struct GiftCycle {
  int firstLevel;
  int length;
  int crystals;
};

// Levels 1 to 48 make twelve whole cycles with gifts at 4, 8 and so on to 48. The long cycle then
// starts afresh at 49 and gives at 53, 58 and so on.
constexpr GiftCycle kShortCycle{1, 4, 5};
constexpr GiftCycle kLongCycle{49, 5, 7};

int Level() { return LevelController::HighestFlowerLevel(); }
const GiftCycle& Cycle(int level = Level()) { return level < kLongCycle.firstLevel ? kShortCycle : kLongCycle; }
// Needs a level of at least 1. Level 6 gives (6 - 1) % 4 + 1 = 2, and level 53 gives (53 - 49) % 5
// + 1 = 5, the last place.
int PlaceInCycle(int level) { return (level - Cycle(level).firstLevel) % Cycle(level).length + 1; }

// True only on the very level of an entry and while slots are still owed: at level 3 with one pot
// open it holds until three are open.
bool LevelOpensOne(std::span<const Opening> openings, int open) {
  const auto opening = std::ranges::find(openings, Level(), &Opening::level);
  return opening != openings.end() && open < opening->count;
}

// Finds the first entry with a higher total: 1 or 2 open pots both give level 3, and 7 give 0.
int NextOpeningLevel(std::span<const Opening> openings, int open) {
  const auto opening = std::ranges::upper_bound(openings, open, {}, &Opening::count);
  return opening == openings.end() ? 0 : opening->level;
}

// Takes the last entry at or below the level: level 10 gives 8 beds from the entry for level 8,
// and level 1 gives no pots.
int CountAtLevel(std::span<const Opening> openings, int level) {
  const auto next = std::ranges::upper_bound(openings, level, {}, &Opening::level);
  return next == openings.begin() ? 0 : std::prev(next)->count;
}

}  // namespace

int LevelUpRewardController::MaxCountForHugeReward() { return Cycle().length; }

int LevelUpRewardController::CountForHugeReward() { return PlaceInCycle(Level()); }

bool LevelUpRewardController::CheckHugeGiftProgress() { return CheckHugeGiftProgress(Level()); }

int LevelUpRewardController::RewardForLevelUpHardCurrency() { return RewardForLevelUpHardCurrency(Level()); }

double LevelUpRewardController::CountAndReturnSoftReward() { return CountAndReturnSoftReward(Level()); }

bool LevelUpRewardController::CheckHugeGiftProgress(int level) { return PlaceInCycle(level) == Cycle(level).length; }

// Gives the cycle's amount for any level, so whether crystals are due at all must be asked of
// CheckHugeGiftProgress.
int LevelUpRewardController::RewardForLevelUpHardCurrency(int level) { return Cycle(level).crystals; }

double LevelUpRewardController::CountAndReturnSoftReward(int level) {
  // The first levels pay a multiple, to get a new garden going.
  constexpr int kEarlyFactors[] = {1, 5, 5, 1, 2, 2, 2};
  // The tables start at level 1, so the level must be at least 1. Level 3 reads index 2 with
  // factor 5; from level 8 on the factor is 1.
  const int index = level - 1;
  return FlowerStats().maxOfflineIncome[index] * (index < std::ssize(kEarlyFactors) ? kEarlyFactors[index] : 1);
}

bool LevelUpRewardController::CheckIfCurrentLevelOpenFlowerbed() {
  return LevelOpensOne(kBedOpenings, FlowerbedsController::instance->CountEarnedFlowerbeds());
}

bool LevelUpRewardController::CheckIfCurrentLevelOpenFlowerpot() {
  return LevelOpensOne(kPotOpenings, FlowerPotsController::instance->CountEarnedFlowerpots());
}

int LevelUpRewardController::ReturnLevelForOpeningFlowerbed(int countOfOpenedFlowerbeds) {
  return NextOpeningLevel(kBedOpenings, countOfOpenedFlowerbeds);
}

int LevelUpRewardController::ReturnLevelForOpeningFlowerpot(int countOfOpenedFlowerpots) {
  return NextOpeningLevel(kPotOpenings, countOfOpenedFlowerpots);
}

int LevelUpRewardController::CountFlowerbedsAtLevel(int level) { return CountAtLevel(kBedOpenings, level); }

int LevelUpRewardController::CountFlowerpotsAtLevel(int level) { return CountAtLevel(kPotOpenings, level); }

Sprite LevelUpRewardController::CheckOpeningNewMechanicAndReturnSprite() {
  const auto mechanic = std::ranges::find(kMechanics, Level(), &Mechanic::level);
  // After a reset all features count as open, so none is announced again and the sprite stays
  // empty.
  return mechanic == std::end(kMechanics) || ResetCount() > 0 ? Sprite() : LoadSprite(mechanic->icon);
}

}  // namespace pg
