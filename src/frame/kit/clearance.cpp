/*
 * Measures what an object laid over the screen would hide, so that a place for it can be chosen.
 * ReadablesBeneath walks the topmost window beneath it, or the scene if there is none, and
 * collects the rectangles of texts and buttons; PicturesBeneath does the same for the images of a
 * window. HiddenArea then weighs a candidate rectangle against such a list.
 */
#include "frame/kit/clearance.h"

#include <algorithm>
#include <optional>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "frame/kit/window.h"

namespace pg::ui {

namespace {

struct Search {
  const Object& over;
  const Object* window;
  int order;
  Rect near;
  std::span<const Vec2> touches;
  std::span<const Object* const> spared;
  std::vector<Rect>* touched;
  std::vector<Rect> found;

  void Walk(const Object& object) {
    // Returning here drops the whole subtree, so what lies within a hidden or spared object is
    // left out with it.
    if (!object.active() || &object == &over || std::ranges::find(spared, &object) != spared.end()) return;
    if (&object != window && object.Get<WindowStacking>()) return;
    if (const std::optional<Rect> bounds = BoundsOf(object)) {
      // What a hand points at may lie under it, and so may all that it holds.
      if (std::ranges::any_of(touches, [&](Vec2 touch) { return bounds->Contains(touch); })) {
        if (touched) touched->push_back(*bounds);
        return;
      }
      // The walk goes on into the children, so a button's label below it adds a rectangle of its
      // own and counts on top of the button's.
      found.push_back(*bounds);
    }
    for (const Object* child : object.children()) Walk(*child);
  }

  std::optional<Rect> BoundsOf(const Object& object) const {
    const bool button = object.Get<Button>() != nullptr;
    const Label* label = object.Get<Label>();
    if (!button && (!label || label->text.empty())) return std::nullopt;
    const Rect box = object.CanvasBounds();
    // A label whose box has no width can't overlap `near` by area, though its letters are drawn,
    // so it is let through.
    if (box.Intersection(near).area() <= 0 && !(label && box.size().x <= 0)) return std::nullopt;
    // What is drawn above `over` can't be hidden by it. An equal order still counts as beneath.
    if (DrawOrderOf(object) > order) return std::nullopt;
    return button ? box : InkOf(*label, label->object().CanvasTransform());
  }
};

}  // namespace

Rect InkOf(const Label& label, const Transform& transform) {
  const Vec2 text = label.Measure().size;
  const Rect box = label.object().rect();
  const Vec2 size{box.size().x > 0 ? std::min(text.x, box.size().x) : text.x,
                  box.size().y > 0 ? std::min(text.y, box.size().y) : text.y};
  // Relies on the alignments being numbered 0, 1, 2 from left and from top. A text 200 wide,
  // centred in a box of 600, starts (600 - 200) * 0.5 = 200 from the box's edge.
  const Vec2 share{static_cast<float>(label.style.align) / 2, static_cast<float>(label.style.verticalAlign) / 2};
  const Vec2 min = box.size().x > 0 ? box.min + (box.size() - size) * share : -size / 2;
  return transform.Bounds({min, min + size});
}

const Object* WindowBeneath(const Object& over) { return TopmostWindow(SceneOf(over), DrawOrderOf(over)); }

std::vector<Rect> ReadablesBeneath(const Object& over, const Rect& near, std::span<const Vec2> touches,
                                   std::span<const Object* const> spared, std::vector<Rect>* touched) {
  const Object* window = WindowBeneath(over);
  Search search{over, window, DrawOrderOf(over), near, touches, spared, touched, {}};
  search.Walk(window ? *window : SceneOf(over));
  return std::move(search.found);
}

std::vector<Rect> PicturesBeneath(const Object& over) {
  std::vector<Rect> pictures;
  const Object* window = WindowBeneath(over);
  if (!window) return pictures;
  const Object* frame = window->Find("panel");
  const auto walk = [&](const auto& self, const Object& object) -> void {
    if (!object.active()) return;
    // Only the frame's own image is skipped; its children are still walked.
    if (&object != frame && object.Get<Image>()) pictures.push_back(object.CanvasBounds());
    for (const Object* child : object.children()) self(self, *child);
  };
  walk(walk, *window);
  return pictures;
}

// Overlapping rectangles each count in full, so the sum can exceed the area of `rect`.
float HiddenArea(const Rect& rect, std::span<const Rect> beneath) {
  float area = 0;
  for (const Rect& each : beneath) area += rect.Intersection(each).area();
  return area;
}

}  // namespace pg::ui
