/*
 * Objects form a tree that owns its children and components, while Stage decides when the
 * life-cycle steps run. A change to the tree or a switch updates the fields here, tells the
 * components concerned through OnChildrenChanged, and then has Stage work out what became visible
 * or hidden. Destruction is only requested here, and the objects stay in place until Stage removes
 * them. Routines are tied either to a component's whole life or to the shorter span in which it is
 * enabled.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/stage.h"

namespace pg {
namespace {

// The parameters are taken by value because the coroutine outlives the call; a reference could
// dangle by the time the wait is over.
Routine CallAfter(double seconds, std::function<void()> action) {
  co_await Seconds{seconds};
  action();
}

Routine CallEvery(double first, double period, std::function<void()> action) {
  for (double wait = first;; wait = period) {
    co_await Seconds{wait};
    action();
  }
}

}  // namespace

// Object::Add puts the owner in attaching_ just before it constructs the component; built any
// other way, this would dereference null.
Component::Component() : object_(*std::exchange(Object::attaching_, nullptr)) {}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Stage::Get().Refresh(*this);
}

Lifetime Component::whileEnabled() {
  // A doomed object must get no new span, since Doom has already ended the old one. Otherwise the
  // span is made on first use, and afresh after each time Stage has dropped it.
  if (!enabled_ || !object_.visible() || object_.doomed()) return {};
  if (!enabledSpan_) enabledSpan_ = std::make_unique<Owner>();
  return enabledSpan_->lifetime();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Scheduler::Get().Start(whileEnabled(), std::move(routine));
}

RoutineHandle Component::StartLastingRoutine(Routine routine) {
  return Scheduler::Get().Start(lifetime(), std::move(routine));
}

RoutineHandle Component::After(double seconds, std::function<void()> action) {
  return StartRoutine(CallAfter(seconds, std::move(action)));
}

RoutineHandle Component::Every(double first, double period, std::function<void()> action) {
  return StartRoutine(CallEvery(first, period, std::move(action)));
}

BuildScope::BuildScope() { Stage::Get().BeginBuild(); }

BuildScope::~BuildScope() { Stage::Get().EndBuild(); }

Object::~Object() {
  // Later things refer to earlier ones, so they go first.
  while (!components_.empty()) components_.pop_back();
  while (!ownedChildren_.empty()) ownedChildren_.pop_back();
}

Object& Object::SetSize(Vec2 size) {
  // This also ends the recursion when an OnChildrenChanged sets the same size again.
  if (size_ == size) return *this;
  size_ = size;
  NotifyChildrenChanged();
  if (parent_) parent_->NotifyChildrenChanged();
  return *this;
}

Transform Object::CanvasTransform() const {
  const Transform own{position, scale, rotation};
  return parent_ ? parent_->CanvasTransform().Then(own) : own;
}

void Object::SetCanvasPosition(Vec2 point) { position = parent_ ? parent_->CanvasTransform().Undo(point) : point; }

void Object::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (parent_) parent_->NotifyChildrenChanged();
  Stage::Get().Refresh(*this);
}

Object& Object::AddChild(std::string childName, Vec2 at, Vec2 childSize) {
  Object& child = *ownedChildren_.emplace_back(std::make_unique<Object>(std::move(childName)));
  children_.push_back(&child);
  child.parent_ = this;
  child.position = at;
  child.size_ = childSize;
  child.visible_ = visible_;
  child.doomed_ = doomed_;
  NotifyChildrenChanged();
  return child;
}

void Object::SetParent(Object& parent) {
  assert(!parent.IsWithin(*this));
  if (doomed_) return;
  parent.ownedChildren_.push_back(Detach());
  parent.children_.push_back(this);
  parent_ = &parent;
  parent.NotifyChildrenChanged();
  // Doom marked only what was under the new parent at the time, so a later arrival has to be
  // doomed by itself.
  if (parent.doomed_) Destroy(*this);
  Stage::Get().Refresh(*this);
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts the other siblings: moving A to 1 in A, B, C gives B, A, C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  parent_->NotifyChildrenChanged();
}

Object* Object::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Object* child : children_) {
    if (child->doomed_ || child->name != path.substr(0, slash)) continue;
    // The first child of that name not being destroyed is followed, with no return to a later
    // namesake.
    return slash == path.npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::string Object::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + '/' + name : name; }

void Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.OnAttach();
  Stage::Get().Refresh(added);
}

std::unique_ptr<Object> Object::Detach() {
  auto& owned = parent_->ownedChildren_;
  const auto slot = std::ranges::find(owned, this, &std::unique_ptr<Object>::get);
  // Ownership is taken before the slot is erased, as the erasure would otherwise destroy this
  // object.
  std::unique_ptr<Object> self = std::move(*slot);
  owned.erase(slot);
  std::erase(parent_->children_, this);
  std::exchange(parent_, nullptr)->NotifyChildrenChanged();
  return self;
}

void Object::NotifyChildrenChanged() {
  // Goes by index, since a hook may add components and so move the vector's storage.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnChildrenChanged();
}

void Destroy(Object& object) { Stage::Get().Doom(object); }

void DestroyChildren(const Object& parent) {
  for (Object* child : parent.children()) Destroy(*child);
}

}  // namespace pg
