/*
 * Switches the quests mark on while a daily quest or an achievement is completed but not yet
 * claimed, testing both again whenever either system reports a change.
 */
#include "progression/quests/trigger_controller.h"

#include <algorithm>

#include "progression/quests/achievement_system.h"
#include "progression/quests/daily_quests_system.h"

namespace pg {

// Completed means the goal is reached, finished that its reward is taken; the quests window uses
// the same test to choose its page.
bool TriggerController::CheckIfDailyQuestsCompleted() {
  return std::ranges::any_of(DailyQuestsSystem::instance->DailyQuests(),
                             [](const auto& entry) { return entry.second.completed && !entry.second.finished; });
}

bool TriggerController::CheckIfAchievementCompleted() {
  return std::ranges::any_of(AchievementSystem::instance->Achievements(),
                             [](const auto& entry) { return entry.second.completed && !entry.second.isFinished; });
}

void TriggerController::OnStart() {
  DailyQuestsSystem::instance->changed.Connect(this, &TriggerController::ResetTrigger);
  AchievementSystem::instance->changed.Connect(this, &TriggerController::ResetTrigger);
  // The signals report later changes only, so the starting state is set here.
  ResetTrigger();
}

void TriggerController::ResetTrigger() {
  questsTrigger_.SetActive(CheckIfDailyQuestsCompleted() || CheckIfAchievementCompleted());
}

}  // namespace pg
