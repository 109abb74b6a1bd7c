#pragma once

#include <map>
#include <vector>

#include "engine/scene/object.h"

namespace pg {

/// One finger, in canvas coordinates.
struct Pointer {
  int id = 0;
  Vec2 position;
  /// Where it went down.
  Vec2 start;
  /// How far it moved since the last drag event.
  Vec2 delta;
};

/// Makes the object's rectangle take touches, which then reach nothing beneath it; with no subscribers it only blocks.
/// A drag goes to the nearest touchable, this one or an ancestor, that has a drag subscriber. One finger holds a
/// touchable at a time. Disable the component to let touches through.
class Touchable : public Component {
 public:
  Signal<const Pointer&> pressed;
  /// The finger that pressed it has lifted, or an ancestor has taken the drag.
  Signal<const Pointer&> released;
  /// Pressed and released on it without a drag.
  Signal<> clicked;
  Signal<const Pointer&> dragBegan;
  Signal<const Pointer&> dragged;
  /// Follows every `dragBegan` unless the object is hidden or destroyed first; also when the window loses focus.
  Signal<const Pointer&> dragEnded;

  /// When false it still blocks, but sends nothing.
  bool interactable = true;

  bool draggable() const { return dragBegan.connected() || dragged.connected() || dragEnded.connected(); }
};

/// Queues the fingers and the back key, and hands them to the objects at the start of each frame.
class Input {
 public:
  static Input& Get();

  /// The fingers on the screen; one that is lifting still counts until its events have been sent.
  int touchCount() const { return static_cast<int>(fingers_.size()) + restingFingers; }
  /// A finger went down in this frame, on anything or nothing.
  bool pressedThisFrame() const { return pressedThisFrame_; }
  /// The touchable that a finger at this canvas point would press.
  Touchable* TouchableAt(Vec2 point) const;

  void FingerDown(int id, Vec2 point) { queue_.push_back({Event::Kind::Down, id, point}); }
  void FingerMove(int id, Vec2 point) { queue_.push_back({Event::Kind::Move, id, point}); }
  void FingerUp(int id, Vec2 point) { queue_.push_back({Event::Kind::Up, id, point}); }
  void PressBack() { queue_.push_back({Event::Kind::Back, 0, {}}); }
  /// Lifts every finger where it is, without clicking.
  void CancelFingers();
  void Dispatch();

  /// Fingers that lie on the screen without pressing anything.
  int restingFingers = 0;

 private:
  struct Event {
    enum class Kind { Down, Move, Up, Back } kind;
    int id;
    Vec2 point;
  };
  struct Finger {
    Pointer pointer;
    Handle<Touchable> pressed;
    Handle<Touchable> dragTarget;
    /// Ends if the drag target is hidden, even for a moment.
    Lifetime dragSpan;
    bool dragging = false;
  };

  void Down(int id, Vec2 point);
  void Move(Finger& finger, Vec2 point);
  void Up(int id, bool mayClick);
  bool IsHeld(const Touchable* touchable) const;

  std::vector<Event> queue_;
  std::map<int, Finger> fingers_;
  bool pressedThisFrame_ = false;
};

}  // namespace pg
