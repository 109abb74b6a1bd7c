#pragma once

#include "engine/engine.h"

namespace pg {

/// Quick taps on a potted plant, which make an income line show more, swell and turn green.
class TapStreak {
 public:
  static constexpr float kNormFont = 45;

  /// Returns what the line shows on top of the steady income, after a tap that paid `income`.
  double Tap(double income, Color& lineColor);
  /// Call it every frame. True when the line is due to be shown at rest, which recurs while nothing is tapped.
  bool Rest();

  float font() const { return font_; }

 private:
  /// How much of a tap's income the line shows.
  float coef_ = 0;
  float sinceTap_ = 0;
  float font_ = kNormFont;
};

}  // namespace pg
