#pragma once

#include <array>

#include "delivery/data/level_data.h"
#include "engine/engine.h"
#include "frame/kit/window.h"

namespace pg::FlowerDelivery {

/// Shows the stars and the rewards of a win, and leads on.
class CompleteLevelController : public Component {
 public:
  CompleteLevelController();

  /// Fills the window and shows it.
  void SetRewardByStars(int starCount, bool isCompletedBefore);

 private:
  Routine StartStarAnimation(int starCount);

  const ui::Window window_;
  std::array<Object*, kStarCount> stars_{};
  Object* rewards_;
};

}  // namespace pg::FlowerDelivery
