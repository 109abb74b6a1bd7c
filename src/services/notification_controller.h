#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace pg {

struct NotificationChannel;

/// Schedules the reminders that bring the player back, and cancels them when the player has come.
class NotificationController : public Singleton<NotificationController> {
 public:
  void CancelNotification();
  /// Reminds of the offline income in two hours.
  void PlanOfflineIncomeNotification();
  void PlanRememberNotification(int hours);

  /// Of the notification scheduled last.
  int identifier = 0;

 protected:
  void OnStart() override { CancelNotification(); }
  void OnPause(bool paused) override;

 private:
  void Plan(const NotificationChannel& channel, std::string_view textKey, int hours);
};

}  // namespace pg
