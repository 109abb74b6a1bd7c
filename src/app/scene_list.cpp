/*
 * Builds each scene from the parts that the modes supply, and registers the builders under the
 * scenes' names. The preload scene brings in the persistent singletons, so their order there
 * matters to the scenes that follow. The other builders first make the scene of one mode, then
 * attach what is shared, such as the shop or the offline income window, to the objects which that
 * mode hands back.
 */
#include "app/scene_list.h"

#include "core/cloud/check_cloud_and_local_save.h"
#include "core/cloud/save_manager.h"
#include "core/lost_store.h"
#include "delivery/data/cloud_share.h"
#include "delivery/data/records_witness.h"
#include "delivery/delivery.h"
#include "engine/engine.h"
#include "event_variants/cloud_share.h"
#include "events/events.h"
#include "frame/loading/preload_scene.h"
#include "frame/loading/scene_names.h"
#include "garden/garden_scene.h"
#include "progression/cloud/main_mode_share.h"
#include "progression/level/level_from_records.h"
#include "progression/offline/offline_income_window.h"
#include "progression/progression.h"
#include "shop/shop.h"

namespace pg {
namespace {

void BuildPreload(Object& scene) {
  // Before anything reads the player's level.
  RebuildLostStore(std::array{MainModeWitness(), FlowerDelivery::DeliveryWitness()});
  BuildPreloadScene(scene);
  // The offline income starts first: it settles the accruals that a kill left running before the events begin theirs.
  AddProgressionSingletons();
  CommonEventLogic::AddEventSingletons();
  FlowerDelivery::AddDeliverySingletons();
  // Filling and restoring stop at the first share that fails, so the main mode comes before the
  // delivery and the events in both.
  AddPersistent<SaveManager>("SaveManager", std::vector{MainModeCloudShare(), FlowerDelivery::DeliveryCloudShare(),
                                                        CommonEventLogic::EventsCloudShare()});
}

void BuildGame(Object& scene) {
  const GardenScene garden = BuildGardenScene(scene);
  const CommonEventLogic::GardenEvents events = CommonEventLogic::AddEvents(garden);
  FlowerDelivery::AddDeliveryAnnouncement(events.newEventWindow.deliveryPanel());
  events.newEventWindow.enterDelivery.Connect(&scene, FlowerDelivery::EnterDeliveryModeFromAnnouncement);
  AddShop(garden);
  // The function is handed over, not its result, so that the loader can ask at the moment it needs
  // the answer.
  events.sceneLoader.purchaseUnderWay = IsPurchaseUnderWay;
  garden.scripts->Add<CheckCloudAndLocalSave>(*garden.windows);
}

void BuildEventsList(Object& scene) {
  const CommonEventLogic::EventsScene list = CommonEventLogic::BuildEventsScene(scene);
  FlowerDelivery::AddDeliveryTile(list.modeSlot);
  AddOfflineIncomeWindow(list.skeleton.scripts, list.skeleton.windows);
}

void BuildEvent(Object& scene, CommonEventLogic::EventKind kind) {
  const std::optional<CommonEventLogic::EventScene> event = CommonEventLogic::BuildEventScene(scene, kind);
  // Without a scene there is nothing to attach the shop and the income window to.
  if (!event) return;
  AddShop(*event);
  AddOfflineIncomeWindow(event->skeleton.scripts, event->skeleton.windows);
}

void BuildDeliveryMap(Object& scene) {
  const ui::SceneSkeleton map = FlowerDelivery::BuildLevelMapScene(scene);
  AddShop(map);
  AddOfflineIncomeWindow(map.scripts, map.windows);
}

void BuildDeliveryLevel(Object& scene) { FlowerDelivery::BuildLevelScene(scene); }

}  // namespace

void RegisterScenes(Scenes& scenes) {
  scenes.Register(SceneNames::kPreload, BuildPreload);
  scenes.Register(SceneNames::kGame, BuildGame);
  scenes.Register(SceneNames::kEvents, BuildEventsList);
  for (const auto kind : CommonEventLogic::kEventCycle) {
    // The kind is captured by value, because the builder may run long after the loop variable is
    // gone.
    scenes.Register(std::string(RulesOf(kind).scene), [kind](Object& scene) { BuildEvent(scene, kind); });
  }
  scenes.Register(SceneNames::kDeliveryMap, BuildDeliveryMap);
  scenes.Register(SceneNames::kDeliveryGame, BuildDeliveryLevel);
}

}  // namespace pg
