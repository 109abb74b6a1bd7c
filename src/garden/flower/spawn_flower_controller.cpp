/*
 * Puts a new flower into one slot, whether it comes from a box, the saved board or a merge. The
 * three entry points share Spawn and differ in the animation they pass; the merge also plays its
 * sound at once, without waiting for the picture.
 */
#include "garden/flower/spawn_flower_controller.h"

#include "core/constants_values.h"
#include "frame/audio_manager.h"
#include "garden/board/slot.h"
#include "garden/flower/flower_controller.h"
#include "garden/flower/flowers_prefab_and_sprites.h"

namespace pg {

Task<> SpawnFlowerController::SpawnFlowers(int level) { return Spawn(level, &FlowerController::PlayGrowAnimation); }

Task<> SpawnFlowerController::SpawnFlowersAtStart(int level) {
  return Spawn(level, &FlowerController::PlayIdleAnimationAtStart);
}

Task<> SpawnFlowerController::SpawnFlowersByMerging(int level) {
  PlaySound(ConstantsValues::mergeSound);
  return Spawn(level, &FlowerController::PlayMergeAnimation);
}

// The slot is marked busy and given its level before the wait, so nothing else is put there while
// the picture loads.
Task<> SpawnFlowerController::Spawn(int level, void (FlowerController::*animate)()) {
  slot_.state.isBusy = true;
  slot_.state.currentFlowerLevelIn = level;
  const Sprite picture = co_await FlowersPrefabAndSprites::GetFlowerPrefab(level - 1);
  // A reset may have cleared the slot meanwhile.
  if (slot_.state.currentFlowerLevelIn != level) co_return;
  if (!picture) {
    Log(fmt::format("No flower of level {} could be loaded", level));
    co_return;
  }
  FlowerController& flower = AddFlower(slot_.parentForFlowers, level, picture);
  // AddFlower leaves the flower without a slot, so it is placed before its animation starts.
  slot_.AddFlowerToStorage(flower);
  (flower.*animate)();
}

}  // namespace pg
