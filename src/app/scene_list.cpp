#include "app/scene_list.h"

#include "engine/engine.h"

namespace pg {
namespace {

void BuildPreload(Object&) { Scenes::Get().Load("GameScene"); }

void BuildGame(Object&) {}

}  // namespace

void RegisterScenes(Scenes& scenes) {
  scenes.Register("Preload", BuildPreload);
  scenes.Register("GameScene", BuildGame);
}

}  // namespace pg
