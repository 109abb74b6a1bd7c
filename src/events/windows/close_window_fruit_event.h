#pragma once

#include "frame/windows/close_windows_controller.h"

namespace pg::CommonEventLogic {

/// Asks for an interstitial when its window closes, unless the player has just bought something there.
class CloseWindowFruitEvent : public CloseWindowsController {
 public:
  /// Holds for one closing.
  bool isBought = false;

 protected:
  void OnDisable() override {
    if (!std::exchange(isBought, false)) CloseWindowsController::OnDisable();
  }
};

}  // namespace pg::CommonEventLogic
