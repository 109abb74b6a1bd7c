#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"
#include "platform/platform.h"

namespace pg {

/// One run of the game, from launch to quit. Nothing of it is left afterwards but the files it wrote.
class Application {
 public:
  /// Loads the first scene. Throws std::runtime_error, with a line for the player, when the game cannot run.
  Application(PlatformOptions platformOptions, const EngineOptions& engineOptions);
  /// Quits, unless `Quit` has.
  ~Application();

  /// Quits: everything is told, and everything is saved. Returns why some of it could not be saved, for the player, or
  /// nothing when all is saved.
  std::optional<std::string> Quit();

  /// One frame. When the frames stopped for more than a moment with the game on screen, as while the device slept or
  /// the process was stopped, the game is first told of that time away, as if it had gone to the background at its
  /// last frame and come back now.
  void Step(float seconds);
  void SetPaused(bool paused);
  /// The little that goes on while the game is paused.
  void Idle();

 private:
  struct Moment {
    double bootSeconds;
    DateTime utc;
  };

  void TellOfTimeAway(DateTime since);

  Platform platform_;
  std::optional<Engine> engine_;
  /// When the last frame began, while the game is on screen.
  std::optional<Moment> lastFrame_;
  std::optional<std::string> unsaved_;
};

}  // namespace pg
