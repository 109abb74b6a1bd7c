#pragma once

// All that game code uses of the engine.

#include <fmt/format.h>

#include <cstdint>
#include <memory>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/base/mailbox.h"
#include "engine/base/random.h"
#include "engine/base/static.h"
#include "engine/base/task.h"
#include "engine/base/time.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/graphics/particles.h"
#include "engine/log.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/resources.h"
#include "engine/scene/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace pg {

struct EngineOptions {
  std::uint64_t seed = 1;
  /// Opens the sound device.
  bool sound = false;
};

/// Runs the frames of a game. There is one at a time, and the `Get()` of each of its parts leads to it. It needs no
/// display, so a test makes one, adds objects to `Stage::Get().root()` and steps it.
class Engine {
 public:
  static constexpr float kFrame = 1.0f / 60;

  explicit Engine(const EngineOptions& options = {});
  /// Destroys the scenes, then the persistent objects, then resets every `Static`.
  ~Engine();
  static Engine& Get();
  static bool Exists();

  /// One frame: mail, input, updates, routines, tweens, destruction, scene loads.
  void Step(float seconds = kFrame);
  /// As many frames as make up `seconds`.
  void Run(double seconds);

  /// The window's focus. The game has it only while it is here: not paused, and not held beneath an overlay.
  void SetFocused(bool focused);
  /// Pausing takes the focus first and resuming gives it back, unless `focused` says that another window holds it. No
  /// frame runs in between.
  void SetPaused(bool paused, bool focused = true);
  bool paused() const { return paused_; }
  /// What the window was last told of its focus.
  bool focused() const { return focused_; }
  /// Asks whoever runs the frames to end the game.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  /// Stops the game beneath `overlay` until that is hidden or destroyed: no input, no updates, and both clocks stand
  /// still, and with them all routines and tweens. Mail, and the overlay's own updates, buttons and animators, go on.
  /// To the game it is time away, as when the application is paused: it loses the focus, is paused and falls silent as
  /// the overlay comes, and is heard, resumed and given the focus back as it goes, in the same frame and before any
  /// mail that follows.
  void SuspendBeneath(Object& overlay);
  bool suspended() const { return stage_.overlay() != nullptr; }
  /// The game has been told that it is in the background: the application is paused, or an overlay holds it.
  bool away() const { return gameAway_; }

  /// A thread keeps its own copy of the pointer, which stays safe to post to after the engine has ended.
  const std::shared_ptr<Mailbox>& mailbox() const { return mailbox_; }

  /// The height of a strip below the canvas, in which objects from `Order::kBanner` up can be seen and touched.
  float bannerStrip = 0;

 private:
  friend class Assets;
  friend class Input;
  friend class Mixer;
  friend class Random;
  friend class Scenes;
  friend class Scheduler;
  friend class Stage;
  friend class Tweens;

  void TellTheGame();

  std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
  Random gameRandom_;
  Random looksRandom_;
  Mixer mixer_;
  Assets assets_;
  Scheduler scheduler_;
  Tweens tweens_;
  Input input_;
  Scenes scenes_;
  Stage stage_;
  bool focused_ = true;
  bool paused_ = false;
  /// What the game has been told.
  bool gameFocused_ = true;
  bool gameAway_ = false;
  bool quitRequested_ = false;
  bool cancelFingers_ = false;
};

}  // namespace pg
