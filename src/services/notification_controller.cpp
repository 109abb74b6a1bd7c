/*
 * Plans reminders when the game is paused, and cancels them when it starts or resumes. The two
 * public planners pass a channel, a text key and a delay to Plan, which does the sending.
 */
#include "services/notification_controller.h"

#include "frame/localization/localization_manager.h"
#include "platform/services/outside_services.h"

namespace pg {
namespace {

constexpr int kOfflineIncomeHours = 2;
constexpr std::array kComeBackHours{24, 48};
constexpr int kHighImportance = 4;
constexpr auto kChannelDescription = "Generic notifications";

NotificationService& Service() { return *OutsideServices::Get().notifications; }

}  // namespace

void NotificationController::CancelNotification() { Service().CancelAll(); }

void NotificationController::PlanOfflineIncomeNotification() {
  Plan({"offline_channel_id", "OfflineIncomeChannel", kChannelDescription, kHighImportance}, "offline_notification",
       kOfflineIncomeHours);
}

void NotificationController::PlanRememberNotification(int hours) {
  Plan({"remember_channel_id", "RememberMessage", kChannelDescription, kHighImportance}, "remember_notification",
       hours);
}

void NotificationController::OnPause(bool paused) {
  if (!paused) return CancelNotification();
  // Plans two reminders, 24 and 48 hours ahead. The cancelling on resume keeps them from piling up
  // over repeated pauses.
  for (const int hours : kComeBackHours) PlanRememberNotification(hours);
}

void NotificationController::Plan(const NotificationChannel& channel, std::string_view textKey, int hours) {
  // The channel goes first, since the notification refers to it by id.
  Service().RegisterChannel(channel);
  // The text is localized now, not when the reminder fires. After a pause, identifier holds the
  // 48-hour reminder.
  identifier = Service().Send({.channelId = channel.id,
                               .title = BuildSettings::kProductName,
                               .text = Localized(textKey),
                               .smallIcon = "small_flower",
                               .largeIcon = "large_flower",
                               .fireTime = DateTime::Now().AddHours(hours)});
}

}  // namespace pg
