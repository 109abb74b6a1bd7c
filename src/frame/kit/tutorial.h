#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/graphics/label.h"
#include "engine/scene/object.h"
#include "frame/kit/clearance.h"

namespace pg::ui {

/// Where a hand points: a point on the canvas, or an object, which it follows.
class Spot {
 public:
  Spot() = default;
  Spot(Vec2 canvasPoint) : offset_(canvasPoint) {}
  Spot(Object& object, Vec2 offset = {}) : object_(object), offset_(offset) {}
  Vec2 point() const { return object_ ? object_->CanvasPosition() + offset_ : offset_; }
  /// What it follows, if anything.
  const Object* object() const { return object_ ? &*object_ : nullptr; }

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
  /// Where the fingertip goes down and where it comes up; the same point for a tap.
  std::pair<Vec2, Vec2> touches() const { return {from_.point(), to_.point()}; }
  /// What it points at: the objects that the touches follow, null for a point.
  std::pair<const Object*, const Object*> targets() const { return {from_.object(), to_.object()}; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  /// The direction in which the glove stays on the screen, off the caption beside it and off the texts and buttons
  /// that it does not point at.
  struct Side {
    /// Where the glove lies from the fingertip.
    Vec2 way;
    float tilt;
    float size;
  };
  Side FreeSide(Vec2 from, Vec2 to);
  /// From the middle of a tapped target towards its edge on the glove's side.
  Vec2 Lean(Vec2 way) const;
  void Pose();

  Object& ring_;
  Object& glove_;
  Spot from_;
  Spot to_;
  bool drags_ = false;
  float seconds_ = 0;
  /// Looked up now and then, as measuring texts takes time.
  std::vector<Rect> readables_;
  /// What a tap lands on; the fingertip keeps to the side of it where the glove hides least.
  std::optional<Rect> tapped_;
  float nextLook_ = 0;
  Vec2 lookedFrom_;
  Vec2 lookedTo_;
};

/// The hand's picture alone, with its fingertip on the parent's position.
Object& AddGlove(Object& parent);
/// The finger and the palm of the glove's picture, in its own coordinates; the rest of its box is empty.
std::array<Rect, 2> GloveParts(const Object& glove);
Hand& AddHand(Object& parent, std::string name = "hand", Vec2 at = {});

/// The side of a speech bubble that its tail is on.
enum class Tail { None, Down, Up };

/// A speech bubble; `tailX` is from its middle.
Object& Bubble(Object& parent, std::string name, Vec2 at, Vec2 size, Tail tail = Tail::Down, float tailX = 0);

/// A bubble named "caption" that pops up with a tutorial's words; returns the label, whose parent is the bubble.
Label& Caption(Object& parent, std::string_view key, Vec2 at, Vec2 size = {860, 220}, Tail tail = Tail::None,
               float tailX = 0);

}  // namespace pg::ui
