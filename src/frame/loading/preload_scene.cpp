/*
 * Sets up the persistent singletons and then the start-up screen. The singletons come first
 * because the controller's StartUp reaches MainModeSaveLoad and StatsGameData through their
 * instance pointers. FontController precedes LocalizationManager, whose constructor already
 * announces a language.
 */
#include "frame/loading/preload_scene.h"

#include "core/main_mode_save_load.h"
#include "core/tables/stats_game_data.h"
#include "engine/scene/stage.h"
#include "frame/asset_loader_system.h"
#include "frame/audio_manager.h"
#include "frame/loading/load_scene_system.h"
#include "frame/loading/loading_scene_controller.h"
#include "frame/localization/localization_manager.h"
#include "frame/windows/save_trouble_notice.h"
#include "services/services.h"

namespace pg {

void BuildPreloadScene(Object& scene) {
  AddPersistent<FontController>("FontController");
  AddPersistent<LocalizationManager>("LocalizationManager");
  AddPersistent<AudioManager>("AudioManager");
  AddPersistent<AssetLoaderSystem>("AssetLoaderSystem");
  AddPersistent<LoadSceneSystem>("LoadSceneSystem");
  AddPersistent<StatsGameData>("StatsGameData");
  AddPersistent<MainModeSaveLoad>("MainModeSaveLoad");
  AddPersistent<SaveTroubleNotice>("SaveTroubleNotice");
  AddServices();

  scene.AddChild("LoadingSceneController").Add<LoadingSceneController>();
}

}  // namespace pg
