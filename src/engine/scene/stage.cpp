/*
 * Runs the life cycle of the components in the scene tree. What is added or shown gathers in
 * toEnable_; when the outermost BuildScope closes it is created and enabled, then waits in
 * toStart_ for StartPending, which passes it to updating_ for UpdateAll. Hiding and disabling act
 * at once, while destruction is put off: Doom marks, DestroyDoomed removes. Since hooks may add,
 * hide or doom things, the queues are swapped out before they are walked, and flags are checked
 * again for each entry.
 */
#include "engine/scene/stage.h"

#include <algorithm>
#include <ranges>

namespace pg {
namespace {

constexpr Rect kEverywhere = Rect::Around({}, {1e6, 1e6});

void PlaceTree(const Object& object, const Placement& parent, std::vector<Placement>& placements) {
  Placement placement{&object, parent.transform.Then({object.position, object.scale, object.rotation}), parent.clip,
                      parent.alpha * object.alpha, parent.order + object.order};
  // Stored before the object's own clip is applied, since that concerns only what lies under it.
  // The canvas limit likewise touches just the stored copy, so a child whose order reaches kBanner
  // does not inherit it.
  placements.push_back(placement);
  if (placement.order < Order::kBanner) placements.back().clip = placement.clip.Intersection(kCanvas);
  if (object.clipsChildren) placement.clip = placement.clip.Intersection(placement.transform.Bounds(object.rect()));
  for (const Object* child : object.children()) {
    if (child->active()) PlaceTree(*child, placement, placements);
  }
}

bool ShouldRun(const Component& component) {
  return component.enabled() && component.object().visible() && !component.object().doomed();
}

}  // namespace

Stage::Stage() : persistent_(root_.AddChild("Persistent")) {}

void Stage::Place(std::vector<Placement>& placements) const {
  placements.clear();
  PlaceTree(root_, {.clip = kEverywhere}, placements);
  std::ranges::stable_sort(placements, {}, &Placement::order);
}

void Stage::PlaceKeptReady(std::vector<Placement>& placements) {
  placements.clear();
  std::erase_if(keptReady_, [](const Handle<Object>& kept) { return !kept || kept->doomed(); });
  for (const Handle<Object>& kept : keptReady_) {
    if (!kept->visible()) PlaceTree(*kept, {.clip = kEverywhere}, placements);
  }
}

void Stage::EndBuild() {
  if (--buildDepth_ > 0) return;
  const Components batch = std::exchange(toEnable_, {});
  for (const auto& component : batch) {
    // Being enabled is not asked for: a disabled component on a visible object is created too. The
    // flag also lets a component that was queued twice pass without a second OnCreate.
    if (!component || component->created_ || !component->object().visible() || component->object().doomed()) continue;
    component->created_ = true;
    component->OnCreate();
  }
  for (const auto& component : batch) {
    if (!component || !component->created_ || component->running_ || !ShouldRun(*component)) continue;
    component->running_ = true;
    // A component that has started before goes straight back to updating. listed_ prevents a
    // second entry if it was hidden and shown again before UpdateAll dropped it.
    if (component->started_ && component->updates_ && !std::exchange(component->listed_, true)) {
      updating_.push_back(component);
    }
    if (!component->started_) toStart_.push_back(component);
    component->OnEnable();
  }
}

void Stage::UpdateVisibility(Object& object, Components& affected) {
  const bool visible = object.active_ && object.parent_->visible_;
  // An unchanged object ends the descent: a child that is switched off stays hidden when its
  // parent appears, and so does everything under it.
  if (object.visible_ == visible) return;
  object.visible_ = visible;
  for (const auto& component : object.components_) affected.emplace_back(component.get());
  for (Object* child : object.children_) UpdateVisibility(*child, affected);
}

void Stage::Refresh(Object& object) {
  Components affected;
  UpdateVisibility(object, affected);
  if (object.visible_) {
    const BuildScope together;
    toEnable_.insert(toEnable_.end(), affected.begin(), affected.end());
    return;
  }
  for (const auto& component : affected) {
    // An earlier one's OnDisable may have shown the object again.
    if (!ShouldRun(*component)) Disable(*component);
  }
}

void Stage::Refresh(Component& component) {
  if (!component.enabled_) Disable(component);
  const BuildScope together;
  toEnable_.emplace_back(component);
}

void Stage::Disable(Component& component) {
  component.enabledSpan_.reset();
  // running_ is cleared before the hook, so an OnDisable that leads back here is not called twice.
  if (std::exchange(component.running_, false)) component.OnDisable();
}

void Stage::StartPending() {
  // OnStart may add components, whose turn comes in the next round of the loop.
  while (!toStart_.empty()) {
    for (const auto& component : std::exchange(toStart_, {})) {
      if (!component || !component->running_ || component->started_ || component->object().doomed()) continue;
      component->started_ = component->listed_ = true;
      updating_.push_back(component);
      component->OnStart();
    }
  }
}

void Stage::UpdateAll() {
  // Components listed during this pass wait for the next one, and the index stays valid if the
  // vector grows.
  for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
    Component* component = updating_[i].get();
    if (component && component->running_ && Reaches(component->object())) component->Update();
  }
  std::erase_if(updating_, [](const Handle<Component>& component) {
    // The assignment keeps listed_ in step with membership in updating_.
    return !component || !(component->listed_ = component->running_ && component->updates_);
  });
}

void Stage::Doom(Object& object) {
  if (object.doomed_) return;
  doomed_.emplace_back(object);
  ForEachObject(object, [](Object& each) {
    each.doomed_ = true;
    // What hangs on the enabled span ends now, while OnDisable and OnDestroy wait for DestroyNow.
    for (const auto& component : each.components_) component->enabledSpan_.reset();
  });
}

void Stage::DestroyDoomed() {
  while (!doomed_.empty()) {
    for (const auto& object : std::exchange(doomed_, {})) {
      if (object) DestroyNow(*object);  // Otherwise it went with an ancestor.
    }
  }
}

void Stage::DestroyNow(Object& object) {
  std::vector<Component*> components;
  ForEachObject(object, [&](Object& each) {
    for (const auto& component : each.components_) components.push_back(component.get());
  });
  // Each round covers the whole subtree before the next begins, so OnDestroy runs when all of it
  // is disabled but still there.
  for (Component* component : components) Disable(*component);
  for (Component* component : components) {
    if (component->created_) component->OnDestroy();
  }
  // Routines go before the objects do, as their locals may still refer to them.
  ForEachObject(object, [](Object& each) {
    each.EndLifetime();
    for (const auto& component : each.components_) component->EndLifetime();
  });
  Scheduler::Get().Sweep();
  object.Detach();
}

void Stage::ForEachObject(Object& top, const std::function<void(Object&)>& visit) {
  visit(top);
  for (Object* child : top.children_) ForEachObject(*child, visit);
}

void Stage::ForEachRunning(const std::function<void(Component&)>& visit) {
  for (Component* component : root_.GetAllInChildren<Component>()) {
    // The list was gathered beforehand, and an earlier visit may have stopped or doomed a later
    // component.
    if (component->running_ && !component->object().doomed()) visit(*component);
  }
}

void Stage::SendBack() {
  std::vector<Placement> placements;
  Place(placements);
  for (const Placement& placement : placements | std::views::reverse) {
    const auto& components = placement.object->components_;
    // Within an object, components are asked in the order they were added. Reaches is asked anew
    // each time, as an OnBack that answered false may still have changed the scene.
    for (std::size_t i = 0; i < components.size() && Reaches(*placement.object); ++i) {
      if (components[i]->running_ && components[i]->OnBack()) return;
    }
  }
}

void Stage::SendPause(bool paused) {
  ForEachBeneathOverlay([paused](Component& component) { component.OnPause(paused); });
}

void Stage::SendFocus(bool focused) {
  ForEachBeneathOverlay([focused](Component& component) { component.OnFocus(focused); });
}

// An overlay goes on while the game beneath it is away, so it is not told that it is.
void Stage::ForEachBeneathOverlay(const std::function<void(Component&)>& visit) {
  const Object* over = overlay();
  ForEachRunning([over, &visit](Component& component) {
    if (!over || !component.object().IsWithin(*over)) visit(component);
  });
}

void Stage::SendQuit() {
  // Unlike pause and focus, this goes to an overlay's components too.
  ForEachRunning([](Component& component) { component.OnQuit(); });
}

}  // namespace pg
