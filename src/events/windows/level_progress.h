#pragma once

#include "events/run/event.h"

namespace pg::CommonEventLogic {

/// The event screen's row of one bullet a level, with a crystal on those that pay some.
class ProgressBarController : public Component {
 public:
  explicit ProgressBarController(Event& event);

 private:
  void ChangeProgress();

  const Event& event_;
  std::vector<Image*> bullets_;
};

/// The new-level window's bar, with a gift at every fifth level that pops as it is reached.
class RewardProgress : public Component {
 public:
  RewardProgress();

  /// Shows the bar as it was a level ago, and lets it grow.
  void SetRewardProgress(int level);

 private:
  Routine UpdateFillingProgress(int level);
  void SetIcon(int index, bool completed);

  Image* fillingProgress_;
  std::vector<Image*> levelRewards_;
  RoutineHandle filling_;
};

}  // namespace pg::CommonEventLogic
