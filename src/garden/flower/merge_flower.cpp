/*
 * Replaces two flowers of one level by a single flower of the next level on the target's bed.
 * TryToMergeFlowers checks the pair, locks both and waits for the new picture; only then does
 * Merge change the board, so a failed load costs the player nothing. Merge then reports the new
 * level to the reset window, quests, achievements, saving and level progress.
 */
#include "garden/flower/merge_flower.h"

#include "core/constants_values.h"
#include "garden/board/open_flower_storage.h"
#include "garden/board/slot.h"
#include "garden/flower/flower_controller.h"
#include "garden/flower/flower_dragging.h"
#include "garden/flower/flowers_prefab_and_sprites.h"
#include "garden/flower/spawn_flower_controller.h"
#include "garden/selling/delete_flower_system.h"
#include "garden/tutorial/tutorial_system.h"
#include "progression/level/level_controller.h"
#include "progression/level/level_player_system.h"
#include "progression/quests/achievement_system.h"
#include "progression/quests/daily_quests_system.h"
#include "progression/reset/reset_progress_controller.h"

namespace pg {
namespace {

FlowerDragging& DraggingOf(const FlowerController& flower) { return *flower.object().Get<FlowerDragging>(); }

}  // namespace

// Takes handles because either flower may be gone after the wait. Two flowers of level 3 ask for
// level 4, which is index 3. The top level is not checked here; FlowerDragging turns such a pair
// away before calling.
Task<> MergeFlower::TryToMergeFlowers(Handle<FlowerController> mergeFlower) {
  const Handle<FlowerController> target = flowerbed_.flower();
  if (!target || target->currentLevel != mergeFlower->currentLevel || DraggingOf(*target).locked()) {
    DraggingOf(*mergeFlower).ReturnToStartPosition();
    co_return;
  }
  // Locked before the wait, so that neither flower can be dragged off and no other merge can claim
  // the target meanwhile.
  DraggingOf(*target).SetLocked(true);
  DraggingOf(*mergeFlower).SetLocked(true);
  const int newLevel = target->currentLevel + 1;
  const Sprite picture = co_await FlowersPrefabAndSprites::GetFlowerPrefab(newLevel - 1);
  // Only a reset takes locked flowers out of play.
  if (!target || !mergeFlower || !flowerbed_.state.isBusy) co_return;
  if (picture) {
    Merge(*target, *mergeFlower);
    co_return;
  }
  Log(fmt::format("The merge failed: no flower of level {} could be loaded", newLevel));
  // Both must be unlocked again, or they would take no more input.
  DraggingOf(*target).SetLocked(false);
  DraggingOf(*mergeFlower).SetLocked(false);
  DraggingOf(*mergeFlower).ReturnToStartPosition();
}

void MergeFlower::Merge(FlowerController& target, FlowerController& dragged) {
  const int newLevel = target.currentLevel + 1;
  TutorialSystem::Complete(TutorialSystem::instance->mergeTutorial, ConstantsValues::mergeTutKey);
  // Loading ahead spares the next merge its wait.
  if (newLevel < Limits::kFlowerLevels) FlowersPrefabAndSprites::GetFlowerPrefab(newLevel);
  // Runs while the old pair still exists. It marks this bed with the new level, which is why only
  // the dragged flower's slot is reset below.
  object().Get<SpawnFlowerController>()->SpawnFlowersByMerging(newLevel);
  // Has to come before the destruction, since the slot is reached through the dragged flower.
  dragged.currentStorage().ResetData();
  Destroy(target.object());
  Destroy(dragged.object());
  ResetProgressController::instance->ShowResetWindow(newLevel);
  LevelController::InvokeChangeHighestLevel(newLevel);
  DailyQuestsSystem::instance->IncrementDailyQuestByParameter(ConstantsValues::dailyQuestMerge);
  AchievementSystem::instance->CheckSpawnFlowerLevelForAchievement(newLevel);
  // Saved only after the bed has its new level and the other slot has been emptied, so that both
  // changes are recorded together.
  OpenFlowerStorage::instance->SetOpenedAndBusyFlowerBedForSaving();
  LevelPlayerSystem::InvokeChangeLevelProgress();
  // The merge may have emptied a pot some time after the drop.
  DeleteFlowerSystem::CheckDeletingFlower();
}

}  // namespace pg
