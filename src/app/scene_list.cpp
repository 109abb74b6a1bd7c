#include "app/scene_list.h"

#include "engine/engine.h"
#include "frame/loading/preload_scene.h"

namespace pg {
namespace {

void BuildPreload(Object& scene) { BuildPreloadScene(scene); }

void BuildGame(Object&) {}

}  // namespace

void RegisterScenes(Scenes& scenes) {
  scenes.Register("Preload", BuildPreload);
  scenes.Register("GameScene", BuildGame);
}

}  // namespace pg
