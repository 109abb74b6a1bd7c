#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace pg {

/// Keeps the garden's pots paying and its boxes dropping while the player is in another mode.
class CountExtraCoinsAndBoxesController : public Singleton<CountExtraCoinsAndBoxesController> {
 public:
  CountExtraCoinsAndBoxesController();

  // Call both before leaving the garden.
  /// Starts the coins' accrual. The pots are read from the saved board when it is paid, so a restart loses nothing.
  void RememberLevels();
  void RememberOpenedFlowerbeds();

  /// Adds the coins of the time away to the stored balance.
  void CountExtraIncome();
  /// Adds the boxes of the time away to the stored queue.
  void CountExtraBoxes();

  /// The stored balance may have changed.
  Signal<> CountExtraSoftCurrency;

 protected:
  void OnPause(bool paused) override;
  void OnQuit() override { OnPause(true); }

 private:
  /// The beds that were free as the player left, less the boxes queued for them since; unknown after a restart.
  std::optional<int> freeFlowerbeds_;
};

}  // namespace pg
