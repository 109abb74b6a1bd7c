#pragma once

#include "events/board/bed_grid.h"
#include "events/board/event_board.h"

namespace pg::CommonEventLogic {

/// The board on which three touching items of a level fly together at once.
class GridBoard : public EventBoard {
 public:
  explicit GridBoard(const BoardPeers& peers);

 protected:
  void OnStart() override;
  void OnItemPlaced(StorageController& slot) override;
  void OnItemBought() override { tutorial_.CompleteBuyTutorial(); }

 private:
  Routine Merge(MergeOfThree merge);
  /// The tutorial's merge needs the first two items where they are.
  void PinFirstItems();
};

}  // namespace pg::CommonEventLogic
