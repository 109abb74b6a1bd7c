#include "frame/windows/close_windows_controller.h"

namespace pg {

void CloseWindowsController::CloseWindowAndShowInterstitial() {
  if (mainWindow) mainWindow->Hide();
}

void CloseWindowsController::OnDisable() {
  // A window that goes with its scene was not closed by the player.
  if (!object().doomed()) CloseWindowAndShowInterstitial();
}

}  // namespace pg
