#include "frame/windows/close_windows_controller.h"

#include "services/ads/ad_system.h"

namespace pg {

void CloseWindowsController::CloseWindowAndShowInterstitial() {
  if (AdSystem::instance) AdSystem::instance->ShowInterstitialAds();
  if (mainWindow) mainWindow->Hide();
}

void CloseWindowsController::OnDisable() {
  // A window that goes with its scene was not closed by the player.
  if (!object().doomed()) CloseWindowAndShowInterstitial();
}

}  // namespace pg
