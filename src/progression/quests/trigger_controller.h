#pragma once

#include "engine/scene/object.h"

namespace pg {

/// Lights the mark on the quests button while a reward waits to be claimed.
class TriggerController : public Component {
 public:
  explicit TriggerController(Object& questsTrigger) : questsTrigger_(questsTrigger) {}

  static bool CheckIfDailyQuestsCompleted();
  static bool CheckIfAchievementCompleted();

 protected:
  void OnStart() override;

 private:
  void ResetTrigger();

  Object& questsTrigger_;
};

}  // namespace pg
