/*
 * Builds the persistent service objects once, and the garden's own windows separately. AddServices
 * also connects AddBannerToScene to the scene-loaded signal, which is how later scenes come by
 * their banner.
 */
#include "services/services.h"

#include "core/startup/internet_connection_controller.h"
#include "core/startup/time_manager.h"
#include "core/startup/turn_off_debug.h"
#include "core/startup/version_controller.h"
#include "engine/engine.h"
#include "frame/kit/window.h"
#include "frame/loading/scene_names.h"
#include "services/ads/ad_system.h"
#include "services/ads/waiting_window.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/game_analytics_controller.h"
#include "services/games_service_controller.h"
#include "services/notification_controller.h"
#include "services/rate_us.h"
#include "services/sdk_startup.h"

namespace pg {
namespace {

// Every screen after the start carries the banner, so that the strip beneath the canvas never stands empty.
void AddBannerToScene(const std::string& sceneName) {
  Object* scene = Scenes::Get().active();
  // There may be no active scene, and one that already has a banner must not get a second.
  if (sceneName != SceneNames::kPreload && scene && !scene->Get<BannerViewController>())
    scene->Add<BannerViewController>();
}

}  // namespace

void AddServices() {
  // AdSystem is added last, so its instance shows that the whole list has been added. Without this
  // check a second call would add the services again and connect the banner handler twice. Keep
  // AdSystem at the end when adding a service.
  if (AdSystem::instance) return;
  const BuildScope building;
  AddPersistent<TurnOffDebug>("TurnOffDebug");
  AddPersistent<InternetConnectionController>("InternetConnectionController");
  AddPersistent<TimeManager>("TimeManager");
  AddPersistent<AnalyticsHelper>("AnalyticsHelper");
  AddPersistent<GameAnalyticsController>("GameAnalyticsController");
  AddPersistent<VersionController>("VersionController");
  AddPersistent<GamesServiceController>("GamesServiceController");
  AddPersistent<NotificationController>("NotificationController");
  AddPersistent<AdMediationInit>("AdMediationInit");
  AddPersistent<SocialSdkInitializer>("SocialSdkInitializer");
  AddPersistent<PushMessagingController>("PushMessagingController");
  Scenes::Get().loaded.Connect(&AddPersistent<AdSystem>("AdSystem"), AddBannerToScene);
}

void AddServicesToGarden(Object& scripts, Object& windowsParent) {
  // RateUsSystem creates its window in its own constructor, so it is given the parent of the
  // windows here.
  scripts.Add<RateUsSystem>(windowsParent);
  AddWaitingWindow(windowsParent);
  ui::AddWindow<UpdateWindowController>(windowsParent, "UpdateWindow");
}

}  // namespace pg
