#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/lifetime.h"
#include "engine/base/routine.h"
#include "engine/base/signal.h"

namespace pg {

class Object;
class Painter;
struct Placement;

/// A piece of behaviour on an object.
///
/// The constructor may already use `object()`, add children and wire peers. `OnCreate` runs the first time the object
/// is visible, then `OnEnable`; whatever appears together (a scene, a window) is all created before any of it is
/// enabled, and all enabled before any of it starts. `OnStart` runs once, before the first `Update`.
class Component : public Owner {
 public:
  Component();
  virtual ~Component() = default;

  Object& object() const { return object_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`.
  bool running() const { return running_; }

  /// Ends when the component is disabled or its object is hidden or destroyed; dead while that is so.
  Lifetime whileEnabled();
  /// Runs a routine until the component is disabled. On a hidden object it does not run at all.
  RoutineHandle StartRoutine(Routine routine);
  /// Runs a routine until the component is destroyed, hidden or not.
  RoutineHandle StartLastingRoutine(Routine routine);
  /// Calls `action` once after some game time, unless the component is disabled first.
  RoutineHandle After(double seconds, std::function<void()> action);
  /// Calls `action` after `first` seconds of game time and then every `period`, until the component is disabled.
  RoutineHandle Every(double first, double period, std::function<void()> action);

  /// Subscribes a lambda or a member function until the component is disabled.
  template <class... Args, class Function>
  void Listen(Signal<Args...>& signal, Function function) {
    signal.Connect(this, whileEnabled(), std::move(function));
  }
  template <class... Args, class Self, class Method>
  void Listen(Signal<Args...>& signal, Method Self::*method) {
    signal.Connect(static_cast<Self*>(this), whileEnabled(), method);
  }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  /// Once a frame. An override must not call this base version, which takes the component off the frame's list.
  virtual void Update() { updates_ = false; }
  virtual void OnDisable() {}
  /// Only if it was created. Everything destroyed along with it is still there.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  /// The back key goes to running components from the top of the drawing order down, until one answers true.
  virtual bool OnBack() { return false; }
  /// A child of the object came, went, was shown or hidden or changed its size, or the object itself was resized.
  virtual void OnChildrenChanged() {}

 private:
  friend class Object;
  friend class Stage;
  /// Runs straight after the constructor.
  virtual void OnAttach() {}

  Object& object_;
  std::unique_ptr<Owner> enabledSpan_;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool updates_ = true;
  bool listed_ = false;
};

/// A component that draws.
class Graphic : public Component {
 public:
  virtual void Draw(Painter& painter, const Placement& placement) const = 0;
  Color color;
};

/// Holds back the life-cycle steps of whatever is added or shown while it lives, so that a tree is whole before any of
/// it runs. Scene builders and component constructors are inside one; open one in a function that builds during play.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
};

/// A node of a scene: a place, a rectangle, children and components.
class Object : public Owner {
 public:
  explicit Object(std::string objectName) : name(std::move(objectName)) {}
  ~Object();

  std::string name;
  /// Relative to the parent's position.
  Vec2 position;
  Vec2 scale{1, 1};
  /// Degrees, clockwise.
  float rotation = 0;
  /// The point of the rectangle that sits at `position`: {0, 0} is its top left, {0.5, 1} the middle of its bottom.
  Vec2 pivot{0.5, 0.5};
  /// The opacity of the object and everything under it.
  float alpha = 1;
  /// The sorting order, added to the parent's.
  int order = 0;
  /// Nothing under the object is drawn or touched outside its rectangle.
  bool clipsChildren = false;

  Vec2 size() const { return size_; }
  Object& SetSize(Vec2 size);
  /// The rectangle in the object's own coordinates.
  Rect rect() const { return {-(size_ * pivot), size_ - size_ * pivot}; }
  Transform CanvasTransform() const;
  Vec2 CanvasPosition() const { return CanvasTransform().origin; }
  void SetCanvasPosition(Vec2 point);
  Rect CanvasBounds() const { return CanvasTransform().Bounds(rect()); }

  /// The object's own switch.
  bool active() const { return active_; }
  /// It and all its ancestors are active.
  bool visible() const { return visible_; }
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  /// It will be gone at the end of the frame.
  bool doomed() const { return doomed_; }

  Object* parent() const { return parent_; }
  /// Copy it before a loop that adds or moves children.
  const std::vector<Object*>& children() const { return children_; }
  Object& AddChild(std::string childName, Vec2 at = {}, Vec2 childSize = {});
  /// Makes it the last child of `parent`, keeping its local position. With its own parent: brings it to the front.
  void SetParent(Object& parent);
  void SetSiblingIndex(int index);
  /// Follows a path of child names such as "panel/okBtn".
  Object* Find(std::string_view path) const;
  bool IsWithin(const Object& ancestor) const;
  /// The names from the scene down, joined by slashes.
  std::string Path() const;

  template <class T, class... Args>
  T& Add(Args&&... arguments) {
    const BuildScope building;
    attaching_ = this;
    auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
    T& added = *component;
    if constexpr (std::is_base_of_v<Graphic, T>) graphics_.push_back(&added);
    Attach(std::move(component));
    return added;
  }

  /// The first component that is a `T`, which may be an interface; null if there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// Searches the object and then its ancestors.
  template <class T>
  T* GetInParents() const {
    if (T* found = Get<T>()) return found;
    return parent_ ? parent_->GetInParents<T>() : nullptr;
  }
  /// Searches the object and then its descendants, hidden ones too, leaving out those being destroyed.
  template <class T>
  T* GetInChildren() const {
    if (doomed_) return nullptr;
    if (T* found = Get<T>()) return found;
    for (const Object* child : children_) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }
  const std::vector<Graphic*>& graphics() const { return graphics_; }

 private:
  friend class Component;
  friend class Stage;

  template <class T>
  void Collect(std::vector<T*>& found) const {
    if (doomed_) return;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const Object* child : children_) child->Collect(found);
  }
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Detach();
  void NotifyChildrenChanged();

  static inline Object* attaching_ = nullptr;

  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Object>> ownedChildren_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Graphic*> graphics_;
  Vec2 size_;
  bool active_ = true;
  bool visible_ = true;
  bool doomed_ = false;
};

/// Removes the object and all under it at the end of the frame. Its routines, input and updates stop at once.
void Destroy(Object& object);
void DestroyChildren(const Object& parent);

/// The base of a component that others reach through `T::instance`, which is null while there is none.
template <class T>
class Singleton : public Component {
 public:
  static inline T* instance = nullptr;

  ~Singleton() override {
    if (first_) instance = nullptr;
  }

 private:
  void OnAttach() final {
    first_ = instance == nullptr;
    if (first_) instance = static_cast<T*>(this);
  }

  bool first_ = false;
};

}  // namespace pg
