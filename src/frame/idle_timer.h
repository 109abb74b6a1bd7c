#pragma once

#include "engine/engine.h"

namespace pg {

/// Tells a hint when the player has left the screen alone for a while.
class IdleTimer {
 public:
  /// Call it every frame. True once for every `seconds` without a touch; `busy` counts as one.
  bool Elapsed(float seconds, bool busy = false) {
    const Input& input = Input::Get();
    idle_ = busy || input.touchCount() > 0 || input.pressedThisFrame() ? 0 : idle_ + Time::delta();
    if (idle_ < seconds) return false;
    idle_ = 0;
    return true;
  }

 private:
  float idle_ = 0;
};

}  // namespace pg
