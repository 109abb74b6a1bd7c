#include "progression/offline/count_extra_coins_and_boxes_controller.h"

#include <algorithm>
#include <optional>

#include "core/cloud/save_manager.h"
#include "core/constants_values.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "frame/loading/load_scene_system.h"
#include "garden/boxes/spawn_flowers_box.h"
#include "progression/level/level_controller.h"

namespace pg {
namespace {

/// An empty board when none has been saved.
FlowerStorageSaver ReturnStorageProgress() {
  if (!SaveLoadManager::CheckFileExistingByFileName(ConstantsValues::flowerStorageSaveFileName)) return {};
  return SaveLoadManager::LoadFlowerStorageData().value_or(FlowerStorageSaver{});
}

void StartAccrual(std::string_view key) { Saver::SetOfflineIncomeData(key, DateTime::Now()); }

/// The whole seconds that the accrual has run, if one was running.
std::optional<int64_t> EndAccrual(std::string_view key) {
  const std::optional<DateTime> start = Saver::GetOfflineIncomeData(key);
  if (!start) return std::nullopt;
  Saver::DeleteKey(key);
  return SecondsSince(*start);
}

/// The garden's board stays as it was left while the player is elsewhere, so it tells the pots' levels at any time.
double CountIncomePerSec() {
  double rate = 0;
  for (const int level : ReturnStorageProgress().flowerPotsFlowerLevel) {
    if (level > 0) rate += BaseIncomePerSecond(level);
  }
  return rate;
}

/// The beds that are open and free, less those that the queued flowers will fill.
int FreeFlowerbeds(size_t queued) {
  const FlowerStorageSaver board = ReturnStorageProgress();
  int free = 0;
  for (size_t bed = 0; bed < board.flowerbedsOpened.size(); ++bed) {
    if (board.flowerbedsOpened[bed] && !board.flowerbedsIsBusy[bed]) ++free;
  }
  return std::max(free - static_cast<int>(queued), 0);
}

}  // namespace

CountExtraCoinsAndBoxesController::CountExtraCoinsAndBoxesController() {
  // The count is of the beds of a garden that a restore has replaced.
  SaveManager::progressReplaced.Connect(this, [this] { freeFlowerbeds_.reset(); });
}

void CountExtraCoinsAndBoxesController::RememberLevels() { StartAccrual(ConstantsValues::softExitDateKey); }

void CountExtraCoinsAndBoxesController::RememberOpenedFlowerbeds() {
  freeFlowerbeds_ = FreeFlowerbeds(SaveLoadManager::LoadFlowerQueueData().size());
  StartAccrual(ConstantsValues::boxExitDateKey);
}

void CountExtraCoinsAndBoxesController::CountExtraIncome() {
  if (const auto seconds = EndAccrual(ConstantsValues::softExitDateKey)) {
    Saver::AddDouble(ConstantsValues::totalSoftValueKey, CountIncomePerSec() * static_cast<double>(*seconds));
  }
  CountExtraSoftCurrency.Emit();
}

void CountExtraCoinsAndBoxesController::CountExtraBoxes() {
  const auto seconds = EndAccrual(ConstantsValues::boxExitDateKey);
  if (!seconds) return;
  const int64_t drops = *seconds / static_cast<int>(SpawnFlowersBox::kDropSeconds);
  std::vector<int> queue = SaveLoadManager::LoadFlowerQueueData();
  // After a restart the count of the visit is gone; the board and the queue tell how many beds are left to fill.
  if (!freeFlowerbeds_) freeFlowerbeds_ = FreeFlowerbeds(queue.size());
  const int boxes = static_cast<int>(std::min<int64_t>(drops, *freeFlowerbeds_));
  if (boxes == 0) return;
  *freeFlowerbeds_ -= boxes;
  for (int i = 0; i < boxes; ++i) queue.push_back(LevelController::CountAndChooseLevel());
  SaveLoadManager::SaveFlowerQueue(queue);
}

// Only time in the background is away: a window that is on screen while another holds the keyboard goes on earning.
void CountExtraCoinsAndBoxesController::OnPause(bool paused) {
  if (paused) {
    CountExtraIncome();
    CountExtraBoxes();
  } else if (!LoadSceneSystem::PlayerStaysIn(SceneNames::kGame)) {
    // The time in the background is the offline income's to pay; from now on the garden earns by the accrual again,
    // unless the player is in it to stay. A switch out of the garden that waited beneath an advert goes on elsewhere.
    StartAccrual(ConstantsValues::softExitDateKey);
    StartAccrual(ConstantsValues::boxExitDateKey);
  }
}

}  // namespace pg
