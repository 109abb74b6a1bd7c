/*
 * Merges three touching items of a level as soon as one is placed. `OnItemPlaced` hands the
 * current levels to `FindMerge`, and `Merge` flies the three together, waits, and spawns the
 * result, whose placing may start the next merge.
 */
#include "events/board/grid_board.h"

namespace pg::CommonEventLogic {
namespace {

constexpr float kRowPitch = 182;

}  // namespace

GridBoard::GridBoard(const BoardPeers& peers) : EventBoard(peers, kRowPitch) {}

void GridBoard::OnStart() {
  EventBoard::OnStart();
  // The base call has to come first, as it restores the items to be pinned.
  PinFirstItems();
  tutorial_.stepChanged.Connect(this, &GridBoard::PinFirstItems);
}

void GridBoard::PinFirstItems() {
  for (const int bed : event_.rules.board.firstItems) {
    if (FruitController* item = beds()[bed]->ItemInPlay()) item->touchable.SetEnabled(!tutorial_.BeforeMerge());
  }
}

void GridBoard::OnItemPlaced(StorageController& slot) {
  if (slot.IsPot()) return;
  std::vector<int> levels;
  // Items already flying or sold count as 0, so a second merge cannot claim them.
  for (const StorageController* bed : beds()) levels.push_back(bed->LevelInPlay());
  const int bed = std::ranges::find(beds(), &slot) - beds().begin();
  if (const std::optional<MergeOfThree> merge = FindMerge(levels, bed)) StartRoutine(Merge(*merge));
}

Routine GridBoard::Merge(MergeOfThree merge) {
  StorageController& target = *beds()[merge.target];
  // Read before the items take off, when `LevelInPlay` drops to 0. Three items of level 2 make a
  // 3.
  const int level = target.LevelInPlay() + 1;
  const Vec2 middle = target.containedPanel().CanvasPosition();
  for (const int other : merge.others) beds()[other]->ItemInPlay()->Merge(middle);
  target.ItemInPlay()->Merge(middle);
  // Compared before the next line raises the top level.
  const bool newLevel = level > event_.topLevel();
  event_.UpgradeTopLevel(level);

  co_await Seconds{FruitController::kMergeSeconds};
  // The other beds are emptied before `SpawnAfterMerge` saves, or the used items would be saved
  // beside their result.
  for (const int other : merge.others) beds()[other]->CleanStorage();
  SpawnAfterMerge(level, target);
  tutorial_.CompleteMergeTutorial(newLevel);
}

}  // namespace pg::CommonEventLogic
