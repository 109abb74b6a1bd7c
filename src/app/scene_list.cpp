#include "app/scene_list.h"

#include "engine/engine.h"
#include "frame/loading/preload_scene.h"
#include "garden/garden_scene.h"
#include "progression/progression.h"

namespace pg {
namespace {

void BuildPreload(Object& scene) {
  BuildPreloadScene(scene);
  AddProgressionSingletons();
}

void BuildGame(Object& scene) { BuildGardenScene(scene); }

}  // namespace

void RegisterScenes(Scenes& scenes) {
  scenes.Register("Preload", BuildPreload);
  scenes.Register("GameScene", BuildGame);
}

}  // namespace pg
