#pragma once

#include "events/board/event_board.h"

namespace pg::CommonEventLogic {

/// The board on which an item dropped on its twin merges after a wait, and an outgrown item is sold as it lands.
class TimedBoard : public EventBoard {
 public:
  explicit TimedBoard(const BoardPeers& peers);

 protected:
  void OnItemPlaced(StorageController& slot) override { SellIfOutgrown(slot); }
  bool DropOnBusyBed(FruitController& item, StorageController& bed) override;
  void RestoreMerge(StorageController& bed, int level, DateTime start) override;

 private:
  void FinishMerge(StorageController& bed, int level);
  void FinishRipeMerges();
};

}  // namespace pg::CommonEventLogic
