/*
 * Loads wait in a queue, and AdvanceLoads works on the front one only: it raises the fraction over
 * a few calls, then builds the scene in a single one. Building adds an object under the stage's
 * root, runs the builder inside a BuildScope, announces the scene and starts its components, in
 * that order.
 */
#include "engine/scene/scenes.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/scene/stage.h"

namespace pg {
namespace {

/// Building takes one frame; the steps before it let a loading screen reach the display first.
constexpr float kProgressPerFrame = 0.3f;

}  // namespace

std::vector<std::string> Scenes::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

SceneLoad Scenes::Load(std::string_view name, LoadMode mode) {
  const Pending& load = pending_.emplace_back(Pending{std::string(name), mode, {}, std::make_shared<float>(0)});
  return {load.source.task(), load.fraction};
}

void Scenes::AdvanceLoads() {
  if (pending_.empty()) return;
  // The fraction goes to 0.3, 0.6 and 0.9, and the fourth call builds.
  if (float& fraction = *pending_.front().fraction; fraction + kProgressPerFrame < 1) {
    fraction += kProgressPerFrame;
    return;
  }
  // Taken out of the queue first, because the builder may call Load and so change pending_.
  const Pending load = std::move(pending_.front());
  pending_.erase(pending_.begin());
  if (LoadNow(load.name, load.mode)) {
    load.source.Complete();
  } else {
    load.source.Fail();
  }
}

bool Scenes::LoadNow(std::string_view name, LoadMode mode) {
  const auto builder = builders_.find(name);
  if (builder == builders_.end()) {
    ReportFault(fmt::format("There is no scene \"{}\"", name));
    return false;
  }
  Stage& stage = Stage::Get();
  if (mode == LoadMode::Single) {
    // Destroying the old scenes at once empties active_, so the new scene becomes the active one
    // below.
    UnloadAll();
    stage.DestroyDoomed();
  }
  Object& scene = stage.root().AddChild(builder->first);
  stage.persistent().SetParent(stage.root());  // At equal orders, what outlives the scenes lies over them.
  if (!active_) {
    active_ = scene;
    activeName_ = builder->first;
  }
  {
    const BuildScope building;
    builder->second(scene);
  }
  loaded.Emit(builder->first);
  stage.StartPending();
  return true;
}

void Scenes::Unload(std::string_view name) {
  if (Object* scene = Stage::Get().root().Find(name)) Destroy(*scene);
}

void Scenes::UnloadAll() {
  for (Object* scene : Stage::Get().root().children()) {
    if (scene != &Stage::Get().persistent()) Destroy(*scene);
  }
}

}  // namespace pg
