#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/task.h"
#include "engine/scene/object.h"

namespace pg {

enum class LoadMode {
  /// Replaces every loaded scene.
  Single,
  /// Joins the loaded scenes, leaving the active one as it is.
  Additive
};

/// A scene load under way.
struct SceneLoad {
  /// Completes once the scene has been built and has started; fails for an unknown name.
  Task<> task;
  std::shared_ptr<const float> fraction;

  /// From 0 to 1; 1 exactly when the task is done.
  float progress() const { return task.done() ? 1 : *fraction; }
};

/// The scenes by name, and their loading.
class Scenes {
 public:
  using Builder = std::function<void(Object& scene)>;

  static Scenes& Get();

  void Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
  std::vector<std::string> Names() const;

  /// Takes a few frames; the scene appears at the end of a frame.
  SceneLoad Load(std::string_view name, LoadMode mode = LoadMode::Single);
  /// Builds the scene at once. Only between frames: for the first scene, and for tests.
  bool LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);
  void Unload(std::string_view name);
  void UnloadAll();
  bool loading() const { return !pending_.empty(); }

  /// The name of the active scene. It changes after the old scene is destroyed and before the new one is built.
  const std::string& activeName() const { return activeName_; }
  /// The root object of the active scene, if there is one.
  Object* active() const { return active_.get(); }

  void AdvanceLoads();

  /// A scene has been built and enabled, and has not started yet.
  Signal<const std::string&> loaded;

 private:
  struct Pending {
    std::string name;
    LoadMode mode;
    TaskSource<> source;
    std::shared_ptr<float> fraction;
  };

  std::map<std::string, Builder, std::less<>> builders_;
  std::vector<Pending> pending_;
  std::string activeName_;
  Handle<Object> active_;
};

}  // namespace pg
