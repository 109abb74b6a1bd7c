#pragma once

#include "engine/scene/object.h"

namespace pg {

/// Dims the screen and then pops the window's panel up, each time the window is shown.
class WindowSpawnAnimation : public Component {
 public:
  static constexpr float kPhaseSeconds = 0.3f;
  /// From the showing of a window until its panel is at rest.
  static constexpr float kSeconds = 3 * kPhaseSeconds;

  /// `background` may be null.
  WindowSpawnAnimation(Object& panel, Graphic* background) : windowPanel(panel), bgImage(background) {}

  /// Starts the animation again.
  void SpawnWindow();

  Object& windowPanel;
  Graphic* bgImage;
  Color transparent{1, 1, 1, 0};
  Color black{0, 0, 0, 0.7f};
  Vec2 smallScale{0.001, 0.001};

 protected:
  void OnEnable() override { SpawnWindow(); }
  virtual Routine Spawn();
  Routine PopUp(bool realTime);

 private:
  RoutineHandle spawning_;
};

/// Pops the panel up at once, in game time, and leaves the background alone.
class WindowSpawnAnimationWithoutFadingBG : public WindowSpawnAnimation {
 public:
  explicit WindowSpawnAnimationWithoutFadingBG(Object& panel) : WindowSpawnAnimation(panel, nullptr) {}

 protected:
  Routine Spawn() override { return PopUp(false); }
};

}  // namespace pg
