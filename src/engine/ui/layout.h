#pragma once

#include "engine/scene/object.h"

namespace pg {

enum class Axis { Horizontal, Vertical };

/// Keeps the object's active children in a row or a column, by their sizes, and gives the object the size of the lot;
/// the object's pivot thus decides which way it grows.
class Layout : public Component {
 public:
  /// With `perLine` above 0 it makes a grid of centred lines. `padding` lies before and after the whole.
  explicit Layout(Axis axis, float spacing = 0, int perLine = 0, Vec2 padding = {});

  /// Runs by itself when a child comes, goes or is resized; call it after changing a pivot.
  void Arrange();

 protected:
  void OnCreate() override { Arrange(); }
  void OnChildrenChanged() override { Arrange(); }

 private:
  Axis axis_;
  float spacing_;
  int perLine_;
  Vec2 padding_;
  bool arranging_ = false;
};

}  // namespace pg
