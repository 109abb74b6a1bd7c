#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/sprite.h"

namespace pg {

/// The desktop window. The mouse is one finger, Escape the back key, minimising a pause; closing, SIGINT, SIGTERM and
/// SIGHUP are a quit.
class DesktopWindow {
 public:
  /// Without a size it takes most of the screen's height. Throws std::runtime_error when there is no display.
  DesktopWindow(const std::string& title, std::optional<Vec2> size);
  ~DesktopWindow();

  void SetIcon(const Sprite& icon);

  /// What the window asks of the game that runs in it.
  struct Game {
    std::function<void(float seconds)> step;
    std::function<void(bool paused)> setPaused;
    /// Called about once a second while paused.
    std::function<void()> idle;
  };
  /// Runs frames until the engine is asked to quit.
  void Run(const Game& game);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pg
