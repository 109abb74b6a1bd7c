/*
 * Moves the player between the garden and an event by pairing each scene with its asset load;
 * noting the garden's state is a separate call that neither switch makes.
 */
#include "events/scene_switch.h"

#include "frame/asset_loader_system.h"
#include "frame/loading/load_scene_system.h"
#include "frame/loading/scene_names.h"
#include "progression/offline/count_extra_coins_and_boxes_controller.h"

namespace pg::CommonEventLogic {

void EnterEvent(const EventRules& rules) {
  LoadSceneSystem::instance->LoadingScene(std::string(rules.scene), AssetLoaderSystem::instance->LoadAll(rules.items),
                                          [] { AssetLoaderSystem::instance->CleanAllFlowers(); });
}

void ReturnToGarden() {
  // Unlike the way in, this passes no cleanup step along with the load.
  LoadSceneSystem::instance->LoadingScene(SceneNames::kGame, AssetLoaderSystem::instance->LoadFlowerForProgress());
}

void RememberGarden() {
  CountExtraCoinsAndBoxesController::instance->RememberLevels();
  CountExtraCoinsAndBoxesController::instance->RememberOpenedFlowerbeds();
}

}  // namespace pg::CommonEventLogic
