/*
 * Loads the achievements, counts progress towards them and records claims. OnCreate picks the best
 * source on disk and brings it to the current catalogue; after that the counting methods and Claim
 * change the dictionary in memory, save it and emit `changed` for listeners. A timer writes a
 * separate backup, which serves when the main files are gone.
 */
#include "progression/quests/achievement_system.h"

#include <algorithm>
#include <limits>

#include "core/constants_values.h"
#include "core/save_load_manager.h"
#include "engine/log.h"
#include "progression/level/level_controller.h"
#include "progression/quests/achievement_catalogue.h"

namespace pg {
namespace {

constexpr double kFirstBackupSeconds = 120;
constexpr double kBackupSeconds = 180;
/// Below this level a lone backup is taken for a leftover of an earlier game.
constexpr int kLevelForBackup = 6;
// One below the largest int, so the increment of a count that runs on after its goal cannot
// overflow.
constexpr int kHighestCount = std::numeric_limits<int>::max() - 1;

}  // namespace

// Sources are tried in order: current file, old file, backup, fresh list. Each path that yields
// something new ends in Save, so the next start finds a current file.
void AchievementSystem::OnCreate() {
  using namespace ConstantsValues;
  using namespace SaveLoadManager;
  if (CheckFileExistingByFileName(achievementFileName)) {
    const AchievementDictionary stored = LoadAchievementDictionary(achievementFileName);
    achievements_ = AchievementCatalogue::Upgraded(stored, FlowerStats());
    // Compares the entries regardless of their order; if upgrading changed nothing, there is
    // nothing to write.
    if (std::ranges::is_permutation(achievements_, stored)) return;
  } else if (CheckFileExistingByFileName(achievementFileNameOld)) {
    achievements_ = AchievementCatalogue::FromLegacy(LoadAchievementDictionary(achievementFileNameOld), FlowerStats());
  } else if (CheckFileExistingByFileName(backupAchievementsFileName) &&
             LevelController::HighestFlowerLevel() >= kLevelForBackup) {
    achievements_ = AchievementCatalogue::Upgraded(LoadAchievementDictionaryBackup(), FlowerStats());
  } else {
    achievements_ = AchievementCatalogue::Fresh(FlowerStats());
  }
  Save();
}

void AchievementSystem::OnEnable() {
  Every(kFirstBackupSeconds, kBackupSeconds,
        [this] { SaveLoadManager::SaveAchievementDictionaryBackup(achievements_); });
}

// Counting goes on after completion, but the signal comes once. With a goal of 5 the fifth flower
// completes it, and the sixth only raises the count to 6. Levels without a goal return before the
// save.
void AchievementSystem::CheckSpawnFlowerLevelForAchievement(int level) {
  const auto found = achievements_.find(std::to_string(level));
  if (found == achievements_.end()) return;
  Achievement& achievement = found->second;
  if (achievement.currentAchValue < kHighestCount) ++achievement.currentAchValue;
  if (!achievement.completed && achievement.currentAchValue >= achievement.maxAchValue) {
    achievement.completed = true;
    changed.Emit();
  }
  Save();
}

void AchievementSystem::CheckGettingLevelCompleteAchievement(int level) {
  Log(std::to_string(level) + " level CheckGettingLevelCompleteAchievement!!!!!!!!!!!!!!!!!!!!");
  if (const auto found = achievements_.find(AchievementCatalogue::LevelKey(level)); found != achievements_.end()) {
    // Reaching the level is the whole goal, so no count is compared.
    found->second.completed = true;
    changed.Emit();
  }
  Save();
}

void AchievementSystem::CompleteReachedGoals() {
  bool any = false;
  for (auto& [key, achievement] : achievements_) {
    // Entries with `name` 0 are level goals and are measured by the highest flower level instead
    // of a count. A jump from 9 to 16 thus completes the goals for 10 and 15 together.
    const int progress = achievement.name == 0 ? LevelController::HighestFlowerLevel() : achievement.currentAchValue;
    if (!achievement.completed && progress >= achievement.maxAchValue) any = achievement.completed = true;
  }
  if (any) changed.Emit();
}

bool AchievementSystem::Claim(std::string_view key) {
  if (!achievements_.contains(key)) return false;
  Achievement& achievement = achievements_.at(key);
  if (!achievement.completed || achievement.isFinished) return false;
  // Set and saved before the caller learns that it may pay, so a second call for the same key
  // returns false.
  achievement.isFinished = true;
  Save();
  changed.Emit();
  return true;
}

void AchievementSystem::ResetData() {
  achievements_.clear();
  Log(std::to_string(achievements_.size()) + " Achievements count");
  // Coin rewards are worked out anew from the current flower table.
  achievements_ = AchievementCatalogue::Fresh(FlowerStats());
  Save();
  // Or a damaged file would bring back the claims of the garden before.
  SaveLoadManager::SaveAchievementDictionaryBackup(achievements_);
  changed.Emit();
}

void AchievementSystem::Save() const { SaveLoadManager::SaveAchievementDictionary(achievements_); }

}  // namespace pg
