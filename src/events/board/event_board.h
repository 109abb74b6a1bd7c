#pragma once

#include <vector>

#include "events/bin.h"
#include "events/board/storage_controller.h"
#include "events/economy/currency_controller.h"
#include "events/tutorial/event_tutorial.h"

namespace pg::CommonEventLogic {

/// What a board works with.
struct BoardPeers {
  Event& event;
  CurrencyController& currency;
  EventTutorial& tutorial;
  DeleteBtnController& bin;
};

/// The beds and pots of an event: it restores and saves them, places purchases, judges drops and sells what is
/// outgrown. How items merge is left to its two kinds.
class EventBoard : public Component {
 public:
  const std::vector<StorageController*>& beds() const { return beds_; }
  const std::vector<StorageController*>& pots() const { return pots_; }
  bool HasFreeBed() const;
  /// The first of the beds with the highest item; null when no bed has one.
  StorageController* BiggestItemBed() const;
  double CountIncomePerSecond() const;

  /// Puts a new item on a random free bed, if there is one.
  void SpawnObjectAfterBuying(int level);
  /// Sells every item below the level that the currency buys.
  void SellOldItems();
  void SaveGardenBeds(bool isBackup = false);

 protected:
  /// `rowPitch` is the distance between the rows of beds.
  EventBoard(const BoardPeers& peers, float rowPitch);

  void OnStart() override;

  /// An item has been restored, bought, dropped or made here.
  virtual void OnItemPlaced(StorageController& slot) = 0;
  /// Answers true if the drop began a merge.
  virtual bool DropOnBusyBed(FruitController& /*item*/, StorageController& /*bed*/) { return false; }
  virtual void RestoreMerge(StorageController& /*bed*/, int /*level*/, DateTime /*start*/) {}
  virtual void OnItemBought() {}

  /// Replaces what the bed holds with the result of a merge.
  void SpawnAfterMerge(int level, StorageController& bed);
  void SellIfOutgrown(StorageController& slot);

  Event& event_;
  EventTutorial& tutorial_;

 private:
  void AddBeds(float rowPitch);
  void AddPots();
  void Restore(const BoardState& state);
  FruitController& CreateItem(int level, StorageController& slot);
  void RestoreItem(int level, StorageController& slot);
  void ChangeRewindStatus() const;
  void Settle(StorageController& slot);
  void Drop(FruitController& item, Vec2 point);
  void DropInBin(FruitController& item);
  void Tap(const FruitController& item);

  CurrencyController& currency_;
  DeleteBtnController& bin_;
  std::vector<StorageController*> beds_;
  std::vector<StorageController*> pots_;
};

}  // namespace pg::CommonEventLogic
