/*
 * Moves the player between the garden, the delivery map and a delivery level. Entering and leaving
 * the mode swap the music as well as the scene, while SwitchToMap and SwitchToLevel only load a
 * scene and leave the music alone, so they suit moves within the mode.
 */
#include "delivery/navigation.h"

#include "core/constants_values.h"
#include "events/scene_switch.h"
#include "frame/asset_loader_system.h"
#include "frame/audio_manager.h"
#include "frame/loading/load_scene_system.h"
#include "frame/loading/scene_names.h"
#include "services/ads/ad_system.h"

namespace pg::FlowerDelivery {
namespace {

void ChangeMusic(const char* from, const char* to) {
  AudioManager::instance->Stop(from);
  AudioManager::instance->Play(to);
}

void ReleaseFlowers() { AssetLoaderSystem::instance->CleanAllFlowers(); }

}  // namespace

void EnterDeliveryMode() {
  AdSystem::instance->ShowInterstitialAds();
  ReleaseFlowers();
  ChangeMusic(ConstantsValues::musicKey, ConstantsValues::deliveryMusic);
  SwitchToMap();
}

void EnterDeliveryModeFromAnnouncement() {
  ChangeMusic(ConstantsValues::musicKey, ConstantsValues::deliveryMusic);
  // The release of the flowers is handed to LoadingScene as a callback, whereas EnterDeliveryMode
  // does it before the load is requested.
  LoadSceneSystem::instance->LoadingScene(SceneNames::kDeliveryMap, {}, ReleaseFlowers);
}

void ReturnToMainMode() {
  ChangeMusic(ConstantsValues::deliveryMusic, ConstantsValues::musicKey);
  CommonEventLogic::ReturnToGarden();
}

void SwitchToMap() { LoadSceneSystem::instance->LoadingScene(SceneNames::kDeliveryMap); }

void SwitchToLevel() { LoadSceneSystem::instance->LoadingScene(SceneNames::kDeliveryGame); }

}  // namespace pg::FlowerDelivery
