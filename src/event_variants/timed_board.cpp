/*
 * Turns a drop on an equal item into a wait under a MergeTimer, and the end of that wait into the
 * new item. DropOnBusyBed hands over to RestoreMerge, which reserves the bed and hangs up the
 * timer. Either the timer or the end of the run then leads to FinishMerge.
 */
#include "event_variants/timed_board.h"

#include "event_variants/merge_timer.h"
#include "frame/windows/spawn_popup.h"

namespace pg::CommonEventLogic {
namespace {

constexpr float kRowPitch = 238;
constexpr float kMaxLevelPopupSeconds = 4;

}  // namespace

TimedBoard::TimedBoard(const BoardPeers& peers) : EventBoard(peers, kRowPitch) {
  event_.ending.Connect(this, &TimedBoard::FinishRipeMerges);
}

bool TimedBoard::DropOnBusyBed(FruitController& item, StorageController& bed) {
  // An item let go over its own bed would match its own level, so that case is ruled out first.
  if (bed.ItemInPlay() == &item || bed.LevelInPlay() != item.level()) return false;
  if (item.level() == Event::kMaxLevel) {
    SpawnPopup::instance->SpawnPopupWithText("max_flower_popup", kMaxLevelPopupSeconds);
    return false;
  }
  StorageController::Of(item).CleanStorage();
  bed.CleanStorage();
  RestoreMerge(bed, item.level() + 1, DateTime::Now());
  tutorial_.CompleteMergeTutorial();
  SaveGardenBeds();
  return true;
}

void TimedBoard::RestoreMerge(StorageController& bed, int level, DateTime start) {
  bed.Reserve(level, start);
  auto& timer =
      bed.containedPanel().AddChild("mergeTimer", {}, MergeTimer::kSize).Add<MergeTimer>(event_, level, start);
  // The bed is captured by reference and must outlive its timer.
  timer.finished.Connect(this, [this, &bed, level] { FinishMerge(bed, level); });
}

void TimedBoard::FinishMerge(StorageController& bed, int level) {
  event_.UpgradeTopLevel(level);
  SpawnAfterMerge(level, bed);
  tutorial_.CompleteTimerTutorial();
}

// A run may end before a timer has heard of the time away; what ripened within the week is not left under its bell.
void TimedBoard::FinishRipeMerges() {
  for (StorageController* bed : beds()) {
    // A copy, so the level stays readable while FinishMerge changes the bed.
    if (const BedState state = bed->State(); event_.Ripened(state)) FinishMerge(*bed, state.level);
  }
}

}  // namespace pg::CommonEventLogic
