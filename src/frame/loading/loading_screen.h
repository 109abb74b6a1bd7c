#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/scene/object.h"

namespace pg {

/// The parts of the start-up screen that move.
struct StartScreen {
  /// Has the clip "Call".
  Animator& logo;
  /// Hidden at first.
  std::vector<Object*> progressItems;
};

StartScreen BuildStartScreen(Object& scene);

/// Fills the canvas that covers a scene switch, and returns the animator with its clip "Idle".
Animator& BuildLoadingCanvas(Object& canvas);

}  // namespace pg
