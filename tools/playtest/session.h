#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/application.h"

namespace pg {

/// Something that was asked of a session could not be done.
struct PlayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SessionOptions {
  /// With no data folder the session uses a temporary one, under en-US and in English unless told otherwise.
  PlatformOptions platform;
  std::uint64_t seed = 1;
  /// Seconds of one frame.
  float step = Engine::kFrame;
};

/// Plays the real game without a window, through the real input path and on a simulated clock. It spans restarts.
///
/// A target is "x,y" in canvas pixels from the top left, or the end of an object's path, each step a name or a child
/// index. Whatever cannot be done throws a `PlayError`.
class Session {
 public:
  explicit Session(SessionOptions options = {});
  ~Session();

  /// Launches the game and returns once the garden takes input.
  void Start();
  /// Launches the game without running a frame.
  void Launch();
  void Quit();
  /// Why the first quit that could not save everything could not, or nothing.
  const std::optional<std::string>& unsavedQuit() const { return unsavedQuit_; }
  /// Ends the game as a kill would: the folders keep what the game had handed its writer by the end of the last frame,
  /// and nothing more.
  void Kill();
  void Restart();
  bool running() const { return game_.has_value(); }
  void Pause() { game().SetPaused(true); }
  void Resume();
  /// Another window takes the keyboard, or gives it back, while the game stays on screen.
  void SetFocused(bool focused);
  void Back();

  /// One frame; while the game is paused or not running, only the clock moves.
  void Step();
  /// The device sleeps with the game as it is, and wakes for a frame: the wall clock and the time since the device
  /// started go on, the steady clock does not.
  void Sleep(double seconds);
  void Wait(double seconds);
  /// False when the time ran out first.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = kLongestWait);
  /// Waits until the target can be seen.
  void Until(std::string_view target, double seconds = kLongestWait);

  void Tap(std::string_view target) { Tap(PointToPress(target)); }
  void Tap(const Object& object) { Tap(PointToPress(object)); }
  /// At a point in the engine's coordinates, whatever is there.
  void Tap(Vec2 point);
  void Drag(std::string_view from, std::string_view to, double seconds = kDragSeconds) {
    Drag(PointToPress(from), PointOf(to), seconds);
  }
  void Drag(const Object& from, const Object& to) { Drag(PointToPress(from), to.CanvasBounds().center()); }
  void Drag(Vec2 from, Vec2 to, double seconds = kDragSeconds);
  /// Drags the list that holds the target until the target is in its view.
  void ScrollTo(std::string_view target);
  /// How many fingers are on the screen during the taps and drags that follow.
  void Fingers(int count);

  /// The visible object of that path that is drawn last, or null.
  Object* Find(std::string_view path) const;
  /// Why a finger cannot press the object; nothing when it can.
  std::optional<std::string> WhyNotTappable(const Object& object) const;
  /// The text of the first visible label on or under the target.
  std::string TextOf(std::string_view target) const;
  /// The scene, every visible text and every tappable path.
  std::string See() const;
  void Shot(const std::string& file);

  /// Gives `use` the preference store, whether or not the game is running.
  void WithPreferences(const std::function<void(Preferences&)>& use);
  SimulatedClock& clock() { return *clock_; }
  /// Changes take effect at the next start, except the step.
  SessionOptions& options() { return options_; }
  /// How the outside services behave; changes take effect at once and last over restarts.
  OutsideOptions& outside() { return *options_.platform.outside; }
  /// The addresses that the game asked the system to open.
  const std::vector<std::string>& openedLinks() const { return openedLinks_; }

  static constexpr double kLongestWait = 30;
  static constexpr double kDragSeconds = 0.1;

 private:
  Application& game();
  void RequireRunning() const;
  std::vector<Object*> Matches(std::string_view path) const;
  Vec2 PointOf(std::string_view target) const;
  Vec2 PointToPress(std::string_view target) const;
  Vec2 PointToPress(const Object& object) const;

  SessionOptions options_;
  std::filesystem::path temporaryFolder_;
  std::shared_ptr<SimulatedClock> clock_ = std::make_shared<SimulatedClock>();
  std::vector<std::string> openedLinks_;
  std::optional<Application> game_;
  std::optional<std::string> unsavedQuit_;
};

}  // namespace pg
