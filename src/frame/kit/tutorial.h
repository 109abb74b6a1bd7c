#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/label.h"
#include "engine/scene/object.h"

namespace pg::ui {

/// Where a hand points: a point on the canvas, or an object, which it follows.
class Spot {
 public:
  Spot() = default;
  Spot(Vec2 canvasPoint) : offset_(canvasPoint) {}
  Spot(Object& object, Vec2 offset = {}) : object_(object), offset_(offset) {}
  Vec2 point() const { return object_ ? object_->CanvasPosition() + offset_ : offset_; }

 private:
  Handle<Object> object_;
  Vec2 offset_;
};

/// The hand that shows a tap or a drag, over and over in real time. It takes no touches. Until it is told where, it
/// taps at its own position.
class Hand : public Component {
 public:
  Hand();
  Hand& Tap(Spot spot);
  Hand& Drag(Spot from, Spot to);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  /// The direction in which the glove stays on the screen and off the caption beside it.
  Vec2 FreeSide(Vec2 from, Vec2 to) const;
  void Pose();

  Object& ring_;
  Object& glove_;
  Spot from_;
  Spot to_;
  bool drags_ = false;
  float seconds_ = 0;
};

/// The hand's picture alone, with its fingertip on the parent's position.
Object& AddGlove(Object& parent);
Hand& AddHand(Object& parent, std::string name = "hand", Vec2 at = {});

/// The side of a speech bubble that its tail is on.
enum class Tail { None, Down, Up };

/// A speech bubble; `tailX` is from its middle.
Object& Bubble(Object& parent, std::string name, Vec2 at, Vec2 size, Tail tail = Tail::Down, float tailX = 0);

/// A bubble named "caption" that pops up with a tutorial's words; returns the label, whose parent is the bubble.
Label& Caption(Object& parent, std::string_view key, Vec2 at, Vec2 size = {860, 220}, Tail tail = Tail::None,
               float tailX = 0);

}  // namespace pg::ui
