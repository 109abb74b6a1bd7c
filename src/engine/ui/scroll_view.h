#pragma once

#include "engine/ui/input.h"
#include "engine/ui/layout.h"

namespace pg {

/// Shows part of its child "content" inside the object's rectangle; it follows a drag, glides on and springs back.
/// Give the content a size, or a `Layout`. Its pivot is the middle of its top (or left) edge.
class ScrollView : public Touchable {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical);

  Object& content() const { return content_; }
  /// How far it is scrolled from the top or left.
  float offset() const { return offset_; }
  float maxOffset() const;
  void ScrollTo(float offset);

 protected:
  void Update() override;
  void OnDisable() override;
  void OnChildrenChanged() override { Place(); }

 private:
  float Along(Vec2 v) const { return axis_ == Axis::Vertical ? v.y : v.x; }
  float Overshoot() const { return offset_ - std::clamp(offset_, 0.0f, maxOffset()); }
  void Place();

  Axis axis_;
  Object& content_;
  float offset_ = 0;
  float velocity_ = 0;
  float draggedThisFrame_ = 0;
  bool dragging_ = false;
};

}  // namespace pg
