#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace pg {

/// Keeps the garden's pots paying and its boxes dropping while the player is in another mode.
class CountExtraCoinsAndBoxesController : public Singleton<CountExtraCoinsAndBoxesController> {
 public:
  CountExtraCoinsAndBoxesController();

  // Call both before leaving the garden.
  void RememberLevels();
  void RememberOpenedFlowerbeds();

  /// Adds the coins of the time away to the stored balance.
  void CountExtraIncome();
  /// Adds the boxes of the time away to the stored queue.
  void CountExtraBoxes();

  /// The stored balance may have changed.
  Signal<> CountExtraSoftCurrency;

 protected:
  void OnFocus(bool focused) override;
  void OnQuit() override { OnFocus(false); }

 private:
  double CountIncomePerSec() const;

  std::vector<int> flowersLevelsInFlowerPots_;
  /// The beds that were free, less the boxes queued for them since.
  int freeFlowerbeds_ = 0;
};

}  // namespace pg
