#pragma once

#include <span>
#include <vector>

#include "engine/graphics/label.h"
#include "engine/scene/object.h"

namespace pg::ui {

/// Where a label's letters are drawn, placed by `transform`: often much less than its box, as a wide box often holds
/// a short text.
Rect InkOf(const Label& label, const Transform& transform);

/// The topmost window open beneath `over`, or null.
const Object* WindowBeneath(const Object& over);

/// Where the texts and buttons that the player must be able to read or press lie beneath `over`: those of the topmost
/// window open beneath it, or those of its screen when no window is. Only those that reach into `near` are looked at.
/// What `over` touches, a text or button that holds one of `touches` with all that lies within it, and all that lies
/// within `spared`, is left out; the bounds of those that hold a touch go to `touched`.
std::vector<Rect> ReadablesBeneath(const Object& over, const Rect& near, std::span<const Vec2> touches = {},
                                   std::span<const Object* const> spared = {}, std::vector<Rect>* touched = nullptr);

/// The pictures of the topmost window open beneath `over`, but for its frame: what a bubble had best keep off too.
std::vector<Rect> PicturesBeneath(const Object& over);

/// How much of `rect` hides the texts, buttons or pictures in `beneath`.
float HiddenArea(const Rect& rect, std::span<const Rect> beneath);

}  // namespace pg::ui
