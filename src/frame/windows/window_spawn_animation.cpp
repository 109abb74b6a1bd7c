/*
 * Runs the window's entry as a routine: fade the background, wait one phase, then grow the panel
 * past full size and settle it.
 */
#include "frame/windows/window_spawn_animation.h"

#include "engine/motion/tween.h"

namespace pg {

namespace {

constexpr float kOvershoot = 1.09f;

}  // namespace

void WindowSpawnAnimation::SpawnWindow() {
  // A repeated call must end both the old routine and its tweens, or they would go on changing the
  // scale set below.
  spawning_.Stop();
  StopTweens(windowPanel);
  windowPanel.scale = smallScale;
  windowPanel.Show();
  spawning_ = StartRoutine(Spawn());
}

Routine WindowSpawnAnimation::Spawn() {
  if (bgImage) {
    bgImage->color = transparent;
    ColorTo(*bgImage, black, kPhaseSeconds).RealTime();
  }
  co_await RealSeconds(kPhaseSeconds);
  co_await PopUp(true);
}

Routine WindowSpawnAnimation::PopUp(bool realTime) {
  const auto scaleTo = [this, realTime](float scale) {
    Tween& tween = ScaleTo(windowPanel, scale, kPhaseSeconds).With(Ease::InOutSine);
    if (realTime) tween.RealTime();
  };
  scaleTo(kOvershoot);
  co_await RealSeconds(kPhaseSeconds);
  scaleTo(1);
}

}  // namespace pg
