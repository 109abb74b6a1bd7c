#pragma once

#include <cstdint>

namespace pg {

/// The engine's two clocks. Game time follows the time scale; both stand still while the game is paused or suspended.
class Time {
 public:
  /// Seconds of game time that this frame covers.
  static float delta() { return state_.delta; }
  static float realDelta() { return state_.realDelta; }
  /// Seconds of game time since the start.
  static double now() { return state_.now; }
  static double realNow() { return state_.realNow; }
  static std::int64_t frame() { return state_.frame; }
  static float scale() { return state_.scale; }
  static void SetScale(float scale) { state_.scale = scale; }

  /// Frame times do not add up exactly; a wait or a tween of whole frames that is compared without this slack can
  /// take one frame more.
  static constexpr double kRoundingSlack = 1e-5;

 private:
  friend class Engine;
  struct State {
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;
    float scale = 1;
  };
  static State state_;
};

inline Time::State Time::state_;

}  // namespace pg
