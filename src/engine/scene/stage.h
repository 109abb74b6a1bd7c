#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace pg {

/// Where and how an object appears on the canvas, with all its ancestors taken into account.
struct Placement {
  const Object* object = nullptr;
  Transform transform;
  Rect clip;
  float alpha = 1;
  int order = 0;
};

/// Owns the tree of all objects and takes their components through the life-cycle steps.
class Stage {
 public:
  Stage();
  static Stage& Get();

  /// The parent of every scene and of `persistent`.
  Object& root() { return root_; }
  /// What is under this object survives scene loads.
  Object& persistent() { return persistent_; }

  /// Every visible object, from the back of the drawing order to the front.
  void Place(std::vector<Placement>& placements) const;
  /// Has the pictures and texts of a hidden object made ahead, so that the frame that shows it has nothing to make.
  /// What it shows may change while it is hidden; it is made again.
  void KeepReady(Object& object) { keptReady_.emplace_back(&object); }
  /// What would show of each hidden object kept ready, were it shown, in no order.
  void PlaceKeptReady(std::vector<Placement>& placements);

  /// While there is an overlay, nothing outside it is updated or given input. One that is hidden or doomed is gone.
  const Object* overlay() const {
    return overlay_ && overlay_->visible() && !overlay_->doomed() ? overlay_.get() : nullptr;
  }
  void SetOverlay(Object* overlay) { overlay_ = overlay; }
  bool Reaches(const Object& object) const { return !object.doomed() && (!overlay() || object.IsWithin(*overlay())); }

  void StartPending();
  void UpdateAll();
  void DestroyDoomed();
  void SendBack();
  void SendPause(bool paused);
  void SendFocus(bool focused);
  void SendQuit();

 private:
  friend class BuildScope;
  friend class Component;
  friend class Object;
  friend void Destroy(Object& object);
  using Components = std::vector<Handle<Component>>;

  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  void Refresh(Object& object);
  void Refresh(Component& component);
  void Doom(Object& object);
  void DestroyNow(Object& object);
  void Disable(Component& component);
  static void UpdateVisibility(Object& object, Components& affected);
  static void ForEachObject(Object& top, const std::function<void(Object&)>& visit);
  void ForEachRunning(const std::function<void(Component&)>& visit);
  void ForEachBeneathOverlay(const std::function<void(Component&)>& visit);

  Object root_{""};
  Object& persistent_;
  Handle<Object> overlay_;
  int buildDepth_ = 0;
  Components toEnable_;
  Components toStart_;
  Components updating_;
  std::vector<Handle<Object>> doomed_;
  std::vector<Handle<Object>> keptReady_;
};

/// The first `T` in the loaded scenes or among the persistent objects, hidden or not. It walks the whole tree, so keep
/// the result rather than asking every frame.
template <class T>
T* FindInScene() {
  return Stage::Get().root().GetInChildren<T>();
}

/// Adds a singleton on an object of its own that survives scene loads, unless there already is one.
template <class T, class... Args>
T& AddPersistent(std::string name, Args&&... arguments) {
  if (T::instance) return *T::instance;
  return Stage::Get().persistent().AddChild(std::move(name)).Add<T>(std::forward<Args>(arguments)...);
}

}  // namespace pg
