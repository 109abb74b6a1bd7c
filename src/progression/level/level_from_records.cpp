/*
 * Works out from the saved board and the achievements how far a player had come, and sets the
 * flags of the tutorials that lie behind such a player. The level is the higher of the two
 * records, since either may be missing, and 1 when neither exists. The tutorials are then judged
 * by the level passed in, and in one case also by the board.
 */
#include "progression/level/level_from_records.h"

#include <algorithm>

#include "core/constants_values.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "progression/level/level_up_reward_controller.h"

namespace pg {
namespace {

using namespace ConstantsValues;

std::optional<FlowerStorageSaver> SavedBoard() {
  return SaveLoadManager::CheckFileExistingByFileName(flowerStorageSaveFileName)
             ? SaveLoadManager::LoadFlowerStorageData()
             : SaveLoadManager::LoadBackUp();
}

// Both lists need at least one entry, as std::ranges::max has no result for an empty range. A
// result of 0 does no harm, because HighestAchieved gives at least 1.
int HighestOnBoard() {
  const std::optional<FlowerStorageSaver> board = SavedBoard();
  if (!board) return 1;
  return std::max(std::ranges::max(board->flowerbedsFlowerLevel), std::ranges::max(board->flowerPotsFlowerLevel));
}

/// A reached level's goal is complete, and so is that of a flower level once enough of them were grown.
int HighestAchieved() {
  const bool current = SaveLoadManager::CheckFileExistingByFileName(achievementFileName);
  if (!current && !SaveLoadManager::CheckFileExistingByFileName(achievementFileNameOld)) return 1;
  int level = 1;
  for (const auto& [key, goal] :
       SaveLoadManager::LoadAchievementDictionary(current ? achievementFileName : achievementFileNameOld)) {
    // A goal named 0 holds its level in maxAchValue, otherwise the name is the level: name 0 with
    // 12 gives 12, name 7 with 50 gives 7.
    if (goal.completed) level = std::max(level, goal.name == 0 ? goal.maxAchValue : goal.name);
  }
  return level;
}

bool AnyPotHoldsAFlower() {
  const std::optional<FlowerStorageSaver> board = SavedBoard();
  return board && std::ranges::any_of(board->flowerPotsFlowerLevel, [](int level) { return level > 0; });
}

struct Lesson {
  const char* key;
  /// Done for any player above this level.
  int taughtAt;
  bool (*resultOnBoard)() = nullptr;
};

constexpr Lesson kLessons[] = {
    {mergeTutKey, 1},
    {earnTutKey, 2, AnyPotHoldsAFlower},
    {buyFlowerTutKey, 2},
    {openBoxesTutKey, 2},
    {spinWOFTutKey, LevelUpRewardController::levelForOpeningWOF},
    {openAccelerationTutKey, LevelUpRewardController::levelForOpeningAcceleration},
    {tryAccelerationTutKey, LevelUpRewardController::levelForOpeningAcceleration},
    {claimQuestsTutKey, LevelUpRewardController::levelForOpeningQuests},
    {openRewindTutKey, LevelUpRewardController::levelForOpeningRewindTime},
    {tryRewindTutKey, LevelUpRewardController::levelForOpeningRewindTime},
};

}  // namespace

RecordWitness MainModeWitness() {
  return {.level = [] { return std::max(HighestOnBoard(), HighestAchieved()); },
          .tutorials =
              [](int level) {
                for (const Lesson& lesson : kLessons) {
                  // Strictly above: level 2 settles the merge lesson, but the earning lesson then
                  // still needs a flower in a pot. The board is loaded only if the level has not
                  // decided, and flags are set here, never cleared.
                  if (level > lesson.taughtAt || (lesson.resultOnBoard && lesson.resultOnBoard())) {
                    Saver::SetFlag(lesson.key);
                  }
                }
              }};
}

}  // namespace pg
