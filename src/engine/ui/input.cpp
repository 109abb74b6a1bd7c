/*
 * Turns queued finger events into signals on touchables. Dispatch takes them in order: Down picks
 * the frontmost touchable and perhaps an ancestor to drag, Move decides when a press becomes a
 * drag, and Up sends the closing signals. The entry in `fingers_` carries the state between
 * events. Handlers may hide or destroy objects, so handles and spans are tested again between
 * signals.
 */
#include "engine/ui/input.h"

#include <ranges>

#include "engine/scene/stage.h"

namespace pg {
namespace {

/// Canvas pixels that a finger may slip before it drags.
constexpr float kDragThreshold = 16;

bool Listens(const Handle<Touchable>& touchable) {
  return touchable && touchable->running() && !touchable->object().doomed();
}

Touchable* DragTargetOf(const Touchable& pressed) {
  for (const Object* object = &pressed.object(); object; object = object->parent()) {
    Touchable* touchable = object->Get<Touchable>();
    if (touchable && touchable->running() && touchable->interactable && touchable->draggable()) return touchable;
  }
  return nullptr;
}

}  // namespace

Touchable* Input::TouchableAt(Vec2 point) const {
  std::vector<Placement> placements;
  Stage::Get().Place(placements);
  for (const Placement& placement : placements | std::views::reverse) {
    const Object& object = *placement.object;
    const Transform& transform = placement.transform;
    // A scale of 0 cannot be undone, so such an object is passed over before Undo.
    if (transform.scale.x == 0 || transform.scale.y == 0 || !placement.clip.Contains(point)) continue;
    if (!object.rect().Contains(transform.Undo(point)) || !Stage::Get().Reaches(object)) continue;
    // Without a running touchable the search goes on beneath. `interactable` is not asked, so one
    // that is switched off still blocks.
    if (Touchable* touchable = object.Get<Touchable>(); touchable && touchable->running()) return touchable;
  }
  return nullptr;
}

void Input::Dispatch() {
  pressedThisFrame_ = false;
  if (queue_.empty()) return;
  // The queue is emptied first, so an event that a handler adds waits for the next Dispatch.
  for (const Event& event : std::exchange(queue_, {})) {
    const auto finger = fingers_.find(event.id);
    if (event.kind == Event::Kind::Back) {
      Stage::Get().SendBack();
    } else if (event.kind == Event::Kind::Down) {
      if (finger != fingers_.end()) Up(event.id, false);
      Down(event.id, event.point);
    } else if (finger != fingers_.end()) {
      // A lift moves the finger too, so its last stretch can still start a drag and rule out the
      // click.
      Move(finger->second, event.point);
      if (event.kind == Event::Kind::Up) Up(event.id, true);
    }
  }
}

void Input::CancelFingers() {
  while (!fingers_.empty()) Up(fingers_.begin()->first, false);
}

bool Input::IsHeld(const Touchable* touchable) const {
  return std::ranges::any_of(fingers_ | std::views::values, [touchable](const Finger& finger) {
    return finger.pressed == touchable || finger.dragTarget == touchable;
  });
}

void Input::Down(int id, Vec2 point) {
  pressedThisFrame_ = true;
  Finger& finger = fingers_[id] = {.pointer = {id, point, point}};
  Touchable* const touched = TouchableAt(point);
  if (!touched || IsHeld(touched)) return;
  // Comes before the test of `interactable` below, so an ancestor can be dragged by a touchable
  // that is switched off.
  if (Touchable* target = DragTargetOf(*touched); target && !IsHeld(target)) {
    finger.dragTarget = target;
    finger.dragSpan = target->whileEnabled();
  }
  if (!touched->interactable) return;
  finger.pressed = touched;
  touched->pressed.Emit(finger.pointer);
}

void Input::Move(Finger& finger, Vec2 point) {
  Pointer& pointer = finger.pointer;
  if (point == pointer.position) return;
  // Down at x 100, a move to 110 is below the threshold; one to 118 passes it, and `dragBegan`
  // reports 100, then `dragged` a delta of 18.
  const Vec2 previous = finger.dragging ? pointer.position : pointer.start;
  if (!finger.dragging && finger.dragSpan.alive() && finger.dragTarget->interactable &&
      (point - pointer.start).length() >= kDragThreshold) {
    finger.dragging = true;
    if (finger.pressed != finger.dragTarget) {
      if (const auto lost = std::exchange(finger.pressed, nullptr); Listens(lost)) lost->released.Emit(pointer);
    }
    // The drag begins where the finger went down, so that what it holds does not lag by the threshold.
    pointer.position = pointer.start;
    if (finger.dragSpan.alive()) finger.dragTarget->dragBegan.Emit(pointer);
  }
  pointer.position = point;
  pointer.delta = point - previous;
  if (finger.dragging && finger.dragSpan.alive()) finger.dragTarget->dragged.Emit(pointer);
}

void Input::Up(int id, bool mayClick) {
  const Finger finger = fingers_.at(id);
  // Settled before `released` is sent, as its handler may move or cover the touchable.
  const bool click = mayClick && !finger.dragging && finger.pressed == TouchableAt(finger.pointer.position);
  if (Listens(finger.pressed)) finger.pressed->released.Emit(finger.pointer);
  if (click && Listens(finger.pressed) && finger.pressed->interactable) finger.pressed->clicked.Emit();
  if (finger.dragging && finger.dragSpan.alive()) finger.dragTarget->dragEnded.Emit(finger.pointer);
  // Erased last, so that the finger still counts as down while the handlers run.
  fingers_.erase(id);
}

}  // namespace pg
