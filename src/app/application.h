#pragma once

#include "engine/engine.h"
#include "platform/platform.h"

namespace pg {

/// One run of the game, from launch to quit. Nothing of it is left afterwards but the files it wrote.
class Application {
 public:
  /// Loads the first scene. Throws std::runtime_error, with a line for the player, when the game cannot run.
  Application(PlatformOptions platformOptions, const EngineOptions& engineOptions);
  /// Quits: everything is told, and everything is saved.
  ~Application();

  void Step(float seconds);
  void SetPaused(bool paused);
  /// The little that goes on while the game is paused.
  void Idle();

 private:
  Platform platform_;
  std::optional<Engine> engine_;
};

}  // namespace pg
