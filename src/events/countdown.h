#pragma once

#include "engine/engine.h"

namespace pg::CommonEventLogic {

/// Counts real seconds down, showing them in days, hours and minutes if it has a label. It does not reach zero while a
/// scene switch is under way.
class Countdown : public Component {
 public:
  explicit Countdown(Label* label = nullptr) : label_(label) {}

  /// Replaces the running count. One that starts at or below 0 ends in the next update.
  void Start(double seconds, std::function<void()> atZero = {});
  void Stop() { secondsLeft_.reset(); }

 protected:
  void Update() override;

 private:
  void Show();

  Label* label_;
  /// A float would be too coarse to take a frame off a week.
  std::optional<double> secondsLeft_;
  std::optional<int> shownSeconds_;
  std::function<void()> atZero_;
};

}  // namespace pg::CommonEventLogic
