#pragma once

#include "frame/kit/tutorial.h"

namespace pg {

/// A hand that taps twice and goes away again.
class TapHint : public Component {
 public:
  TapHint();

  /// Leaves taps that are under way alone.
  void Show(ui::Spot spot);

 private:
  ui::Hand& hand_;
};

/// The scale at which the hand of `AddDragHand` is as large as any other.
inline constexpr float kDragHandScale = 0.45f;

/// Adds a hidden hand for its owner to move. Its fingertip is a world unit to the left of its position, and above it.
Object& AddDragHand(Object& parent, std::string name);

}  // namespace pg
