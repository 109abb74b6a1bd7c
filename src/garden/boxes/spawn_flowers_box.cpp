/*
 * Drops a box onto a free bed at a fixed interval and keeps a queue of boxes that found no bed.
 * `Update` runs the timer and also serves the queue, one box a frame at most. Changes to the queue
 * are written to its file as they happen, and a timer writes a backup copy. Placing a box changes
 * only the bed's state, so the board has to be saved afterwards.
 */
#include "garden/boxes/spawn_flowers_box.h"

#include "core/constants_values.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "frame/audio_manager.h"
#include "frame/loading/load_scene_system.h"
#include "garden/board/open_flower_storage.h"
#include "garden/board/slot_groups.h"
#include "garden/boxes/box_controller.h"
#include "garden/flower/flowers_prefab_and_sprites.h"
#include "progression/level/level_controller.h"
#include "progression/offline/count_extra_coins_and_boxes_controller.h"

namespace pg {
namespace {

constexpr double kBackupSeconds = 180;
/// Below this level a backup is a leftover of an earlier game.
constexpr int kLevelForBackup = 3;
constexpr int kLastTutorialLevel = 2;

Flowerbed* FreeBed() { return FlowerbedsController::instance->ReturnFreeFlowerbedObject(); }
void SaveBoard() { OpenFlowerStorage::instance->SetOpenedAndBusyFlowerBedForSaving(); }
bool FirstBoxOpened() { return Saver::HasKey(ConstantsValues::openBoxesTutKey); }

}  // namespace

void SpawnFlowersBox::OnStart() {
  LoadQueue();
  Every(kBackupSeconds, kBackupSeconds, [this] { SaveLoadManager::SaveFlowerQueueBackup(queueOfSpawningFlowers); });
}

// Without a queue file, a backup counts only from level 3 on: at level 2 an empty queue is written
// and the time away adds no boxes. At level 3 the backup becomes the queue file. The file is read
// last, to pick up the boxes just added.
void SpawnFlowersBox::LoadQueue() {
  using namespace SaveLoadManager;
  if (!CheckFileExistingByFileName(ConstantsValues::flowerQueueSaveFileName)) {
    const bool fromBackup = CheckFileExistingByFileName(ConstantsValues::backupFlowerQueueFileName) &&
                            LevelController::HighestFlowerLevel() >= kLevelForBackup;
    // Written first, so that the boxes of the time away are added to it.
    SaveFlowerQueue(fromBackup ? LoadQueueBackup() : std::vector<int>());
    if (!fromBackup) return;
  }
  CountExtraCoinsAndBoxesController::instance->CountExtraBoxes();
  queueOfSpawningFlowers = LoadFlowerQueueData();
}

// The timer restarts whether or not a box could drop. With all beds taken the timed box is
// skipped, not queued, and the next try comes 15 seconds later.
void SpawnFlowersBox::Update() {
  timeLeft_ -= Time::delta();
  if (timeLeft_ < 0) {
    ResetSpawnTime();
    if (FreeBed() && FirstBoxOpened() && !LoadSceneSystem::LoadingScreenShows()) {
      SpawnFlowerBox(LevelController::CountAndChooseLevel());
    }
  }
  SpawnBoxesFromQueue();
}

// Until the first box has been opened, a low-level player's box goes to the tutorial's bed if that
// is free, and otherwise to the first free one.
void SpawnFlowersBox::SpawnFlowerBox(int level) {
  if (Flowerbed* bed = FreeBed()) {
    const bool firstBuy = LevelController::HighestFlowerLevel() <= kLastTutorialLevel && !FirstBoxOpened() &&
                          flowerbedForFirstBuying_.state.isOpen && !flowerbedForFirstBuying_.CheckIsBusyFlowerStorage();
    SpawnFlowerBox(level, firstBuy ? flowerbedForFirstBuying_ : *bed);
  }
  SaveBoard();
}

void SpawnFlowersBox::SpawnFlowerBox(int level, Flowerbed& flowerbed) {
  // The flower should be ready by the time the box is opened.
  FlowersPrefabAndSprites::GetFlowerPrefab(level - 1);
  PlaySound(ConstantsValues::flowerNewSound);
  Object& box = flowerbed.parentForFlowers.AddChild("box");
  box.Add<BoxController>(flowerbed, level);
  // This has to leave the bed busy, or the loop in `SpawnFlowersAndMakeQueue` would find the same
  // bed again.
  flowerbed.AddFBoxToStorage(box);
  flowerbed.state.currentFlowerLevelIn = level;
  flowerbed.state.isBox = true;
}

void SpawnFlowersBox::SpawnFlowersAndMakeQueue(int level, int countOfFlower) {
  int placed = 0;
  for (; placed < countOfFlower && FreeBed(); ++placed) SpawnFlowerBox(level, *FreeBed());
  // With 5 boxes and 2 free beds, `placed` ends at 2 and the level joins the queue 3 times.
  if (placed < countOfFlower) {
    queueOfSpawningFlowers.insert(queueOfSpawningFlowers.end(), countOfFlower - placed, level);
    SaveLoadManager::SaveFlowerQueue(queueOfSpawningFlowers);
  }
  SaveBoard();
}

void SpawnFlowersBox::SpawnBoxesFromQueue() {
  if (queueOfSpawningFlowers.empty() || !FreeBed()) return;
  const int level = queueOfSpawningFlowers.back();
  SpawnFlowerBox(level, *FreeBed());
  // The last entry sets the level, but the first entry of that level goes: 4, 7, 4 drops a 4 and
  // leaves 7, 4. The search can't fail, as the level came from the queue.
  queueOfSpawningFlowers.erase(std::ranges::find(queueOfSpawningFlowers, level));
  SaveLoadManager::SaveFlowerQueue(queueOfSpawningFlowers);
  SaveBoard();
}

void SpawnFlowersBox::ResetQueue() {
  for (const auto file : {ConstantsValues::backupFlowerQueueFileName, ConstantsValues::flowerQueueSaveFileName}) {
    if (SaveLoadManager::CheckFileExistingByFileName(file)) SaveLoadManager::DeleteFile(file);
  }
  queueOfSpawningFlowers.clear();
  // An empty file is written back so that the next `LoadQueue` finds one and does not turn to a
  // backup.
  SaveLoadManager::SaveFlowerQueue(queueOfSpawningFlowers);
}

}  // namespace pg
