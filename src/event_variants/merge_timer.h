#pragma once

#include "events/run/event.h"
#include "frame/kit/kit.h"

namespace pg::CommonEventLogic {

/// The glass bell under which a timed merge ripens. A tap ends the wait for crystals.
class MergeTimer : public Component {
 public:
  /// Tall enough for a tap on the price to count.
  static constexpr Vec2 kSize{196, 226};

  MergeTimer(const Event& event, int level, float secondsLeft);

  /// A crystal for each minute begun; nothing during the tutorial.
  int CountPrice() const;

  Signal<> finished;

 protected:
  void Update() override;
  void OnPause(bool paused) override;

 private:
  void Show();
  void SkipTimer();

  const Event& event_;
  int level_;
  float mergeTime_;
  std::optional<DateTime> pauseTime_;
  std::optional<int> shownSeconds_;
  Label* timerText_;
  ui::IconText* price_;
};

}  // namespace pg::CommonEventLogic
