/*
 * Turns a tap on a video button into a request to the ad system, finding or building the scene's
 * waiting window on demand. Both refusals come first, so a rejected tap starts no click delay and
 * hands its reward to nobody.
 */
#include "services/ads/rewarded_video.h"

#include "core/startup/internet_connection_controller.h"
#include "engine/engine.h"
#include "frame/windows/ui_manager_system.h"
#include "services/ads/ad_system.h"
#include "services/ads/waiting_window.h"

namespace pg {
namespace {

WaitingWindowController& WaitingWindowOfScene() {
  if (auto* window = FindInScene<WaitingWindowController>()) return *window;
  return AddWaitingWindow(UIManagerSystem::instance ? UIManagerSystem::instance->windowsParent : Stage::Get().root());
}

}  // namespace

bool PlayRewardedVideo(const Owner* owner, RewardedVideo video) {
  if (!InternetConnectionController::CheckInternetConnectionAndSpawnWindow()) return false;
  if (video.singleTouchOnly && Input::Get().touchCount() > 1) return false;
  AdSystem& ads = *AdSystem::instance;
  // The reward is copied here because the same function is moved into the show below.
  if (!ads.RewardedVideoReady()) WaitingWindowOfScene().SpawnWaitingWindow(owner, video.reward);
  // A dead owner or an unset question counts as yes, so `ask` never runs on an owner that is gone.
  const auto comesBack = [alive = owner->lifetime(), ask = std::move(video.buttonComesBack)] {
    return !ask || !alive.alive() || ask();
  };
  ads.StartDelayAfterClick(video.button, video.closeButton, comesBack);
  ads.ShowRewardedVideo(owner, std::move(video.reward));
  return true;
}

}  // namespace pg
