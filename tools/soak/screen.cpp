/*
 * Turns a running stage into points that a simulated finger could press or drag. Look() has the
 * stage place its objects and walks them from the last placed to the first, treating later ones as
 * lying above earlier ones. The touchables it has passed are kept, so that a target counts when
 * none of them hides its centre.
 */
#include "soak/screen.h"

#include <ranges>

#include "frame/kit/tutorial.h"
#include "frame/kit/window.h"

namespace pg::soak {
namespace {

// A zero scale cannot be undone, so it is tested before Undo(). The clip is checked against the
// stage point, the rectangle against the point in the object's own space.
bool Covers(const Placement& placement, Vec2 point) {
  const Transform& transform = placement.transform;
  return transform.scale.x != 0 && transform.scale.y != 0 && placement.clip.Contains(point) &&
         placement.object->rect().Contains(transform.Undo(point));
}

bool IsSlot(const Object& object) {
  return object.parent() && (object.parent()->name == "beds" || object.parent()->name == "pots");
}

}  // namespace

Screen Screen::Look() {
  const Stage& stage = Stage::Get();
  std::vector<Placement> placements;
  stage.Place(placements);

  Screen screen;
  const Object* window = stage.overlay();
  std::vector<const Placement*> touchablesAbove;
  for (const Placement& placement : placements | std::views::reverse) {
    const Object& object = *placement.object;
    const Vec2 point = placement.transform.Apply(object.rect().center());
    if (const Label* label = object.Get<Label>(); label && label->running()) screen.labels.push_back(label);
    if (!stage.Reaches(object)) continue;
    if (!window && object.Get<ui::WindowStacking>()) window = &object;
    if (IsSlot(object) || object.Get<Collider>()) screen.drops.push_back(point);
    if (object.name == "ring" && object.parent()->Get<ui::Hand>()) screen.hints.push_back(point);

    const Touchable* touchable = object.Get<Touchable>();
    if (!touchable || !touchable->running()) continue;
    const bool isList = object.Get<ScrollView>();
    // A list's own contents lie above it but do not hide it, or a full list could not be dragged.
    const bool covered = std::ranges::any_of(touchablesAbove, [&](const Placement* above) {
      return Covers(*above, point) && !(isList && above->object->IsWithin(object));
    });
    // Added before the checks below, since a touchable that cannot be used still hides what lies
    // beneath.
    touchablesAbove.push_back(&placement);
    if (covered || !Covers(placement, point) || !touchable->interactable) continue;
    if (touchable->draggable()) {
      (isList ? screen.lists : screen.pieces).push_back({&object, point});
    } else if (touchable->clicked.connected() || touchable->pressed.connected()) {
      screen.buttons.push_back({&object, point});
    }
  }
  screen.windowOpen = window != nullptr;
  screen.place = Scenes::Get().activeName() + (window ? '/' + window->name : "");
  return screen;
}

}  // namespace pg::soak
