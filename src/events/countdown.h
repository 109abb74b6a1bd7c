#pragma once

#include "engine/engine.h"
#include "platform/date_time.h"

namespace pg::CommonEventLogic {

/// Counts down to a moment on the device's clock, showing the time left in days, hours and minutes if it has a label.
/// It reads the clock each frame, so that time spent away, paused or behind a card, counts as it does for the waits it
/// shows. It does not reach zero while a scene switch is under way.
class Countdown : public Component {
 public:
  explicit Countdown(Label* label = nullptr) : label_(label) {}

  /// Replaces the running count with one that ends `seconds` from now. One that starts at or below 0 ends in the next
  /// update.
  void Start(double seconds, std::function<void()> atZero = {});
  /// Counts to the moment that `end` tells, asked again at each update, so that the count follows whatever moves that
  /// moment, such as a clock put back or a skipped day.
  void Follow(std::function<std::optional<DateTime>()> end, std::function<void()> atZero = {});
  void Stop() {
    end_.reset();
    follow_ = {};
  }

 protected:
  void Update() override;

 private:
  double SecondsLeft() const;
  void Show();

  Label* label_;
  std::optional<DateTime> end_;
  std::optional<int> shownSeconds_;
  std::function<void()> atZero_;
  std::function<std::optional<DateTime>()> follow_;
};

}  // namespace pg::CommonEventLogic
