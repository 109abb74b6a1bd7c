/*
 * Scrolls a content object by an offset that grows as the finger moves up or left. Drag signals
 * change the offset and add up the distance; Update turns that distance into a speed, or glides
 * and springs back once the finger is gone, and Place then moves the content.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/time.h"

namespace pg {
namespace {

// Rates are per second.
constexpr float kFriction = 2.5f;
constexpr float kSpringBack = 14;
constexpr float kVelocityTracking = 20;
constexpr float kRestingSpeed = 10;
/// The share of the finger's movement that the content follows beyond its ends.
constexpr float kStretch = 0.35f;

}  // namespace

ScrollView::ScrollView(Axis axis) : axis_(axis), content_(object().AddChild("content")) {
  object().clipsChildren = true;
  content_.pivot = axis == Axis::Vertical ? Vec2{0.5, 0} : Vec2{0, 0.5};
  Place();
  dragBegan.Connect(this, [this] { dragging_ = true; });
  dragEnded.Connect(this, [this] { dragging_ = false; });
  dragged.Connect(this, [this](const Pointer& pointer) {
    const float step = -Along(pointer.delta) * (Overshoot() == 0 ? 1 : kStretch);
    draggedThisFrame_ += step;
    offset_ += step;
  });
}

float ScrollView::maxOffset() const { return std::max(0.0f, Along(content_.size()) - Along(object().size())); }

void ScrollView::ScrollTo(float offset) {
  offset_ = std::clamp(offset, 0.0f, maxOffset());
  velocity_ = 0;
  Place();
}

void ScrollView::Update() {
  const float seconds = Time::realDelta();
  // Guards the division below; the dragged distance is kept for the next frame that has a
  // duration.
  if (seconds <= 0) return;
  const float dragged = std::exchange(draggedThisFrame_, 0);
  if (dragging_) {
    // A finger that rests before lifting brings the speed towards 0, so no glide follows.
    velocity_ = Lerp(dragged / seconds, velocity_, std::exp(-kVelocityTracking * seconds));
  } else {
    const float overshoot = Overshoot();
    velocity_ *= std::exp(-(overshoot == 0 ? kFriction : 2 * kSpringBack) * seconds);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
    // The exponential makes the spring independent of the frame rate: 100 beyond the end becomes
    // about 79 after 1/60 second.
    offset_ += velocity_ * seconds - overshoot * (1 - std::exp(-kSpringBack * seconds));
  }
  Place();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  // Clamps the offset, as no Update will finish the spring while disabled.
  ScrollTo(offset_);
}

void ScrollView::Place() {
  const Rect view = object().rect();
  content_.position = axis_ == Axis::Vertical ? Vec2{view.center().x, view.min.y - offset_}
                                              : Vec2{view.min.x - offset_, view.center().y};
}

}  // namespace pg
