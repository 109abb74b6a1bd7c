#pragma once

#include "events/run/event.h"
#include "frame/kit/kit.h"

namespace pg::CommonEventLogic {

/// The glass bell under which a timed merge ripens. A tap ends the wait for crystals. It counts to a moment on the
/// device's clock, so that it reads the wait however the time passed: on screen, away, asleep or by the clock moving
/// on. A clock put back holds it where it was.
class MergeTimer : public Component {
 public:
  /// Tall enough for a tap on the price to count.
  static constexpr Vec2 kSize{196, 226};

  /// The merge began at `start` and makes an item of `level`.
  MergeTimer(const Event& event, int level, DateTime start);

  /// A crystal for each minute begun; nothing during the tutorial.
  int CountPrice() const;

  Signal<> finished;

 protected:
  void Update() override;

 private:
  /// Reads the clock. One put back holds the bell where it was, rather than lengthen the wait.
  float CountSecondsLeft();
  /// By the clock alone, no more than the whole merge time.
  float SecondsToRipen() const;
  void Show();
  void SkipTimer();

  const Event& event_;
  int level_;
  DateTime start_;
  float mergeTime_;
  float secondsLeft_;
  std::optional<int> shownSeconds_;
  Label* timerText_;
  ui::IconText* price_;
};

}  // namespace pg::CommonEventLogic
