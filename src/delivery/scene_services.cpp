/*
 * Adds the banner component to a scene's scripts and the video's waiting window to its windows.
 */
#include "delivery/scene_services.h"

#include "services/ads/ad_system.h"
#include "services/ads/waiting_window.h"

namespace pg::FlowerDelivery {

void AddSceneServices(const ui::SceneSkeleton& skeleton) {
  skeleton.scripts.Add<BannerViewController>();
  AddWaitingWindow(skeleton.windows);
}

}  // namespace pg::FlowerDelivery
