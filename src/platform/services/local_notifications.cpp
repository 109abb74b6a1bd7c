/*
 * Keeps the pending notifications in memory and mirrors them in a JSON file. Send and DeliverDue
 * change the list and then have Store rewrite the whole file, while CancelAll removes it. Nothing
 * here watches the time: a notification appears at the first DeliverDue at or after its fire time,
 * through present_.
 */
#include "platform/services/local_notifications.h"

#include <libnotify/notify.h>

#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "platform/build_settings.h"

namespace pg {

int LocalNotifications::Send(const Notification& notification) {
  // Identifiers start at 1 and are not reused after CancelAll, which leaves lastId_ alone. The
  // fire time is converted from the clock's zone once, here, so that DeliverDue can compare it
  // with UtcNow.
  schedule_.push_back({++lastId_, clock_.zone().ToUniversal(notification.fireTime), notification});
  Store();
  return lastId_;
}

void LocalNotifications::CancelAll() {
  schedule_.clear();
  if (folder_.Exists(kFileName)) folder_.Remove(kFileName);
}

std::vector<Notification> LocalNotifications::Scheduled() const {
  std::vector<Notification> notifications;
  for (const Entry& entry : schedule_) notifications.push_back(entry.notification);
  return notifications;
}

void LocalNotifications::Store() {
  using Json = nlohmann::ordered_json;
  Json entries = Json::array();
  for (const auto& [id, fireTime, notification] : schedule_) {
    // An id that was never registered gets an empty channel here, and is stored with an empty name
    // and importance 0.
    const NotificationChannel& channel = channels_[notification.channelId];
    entries.push_back({{"id", id},
                       {"fireTime", fireTime.ToIso() + "Z"},
                       {"channel", notification.channelId},
                       {"channelName", channel.name},
                       {"importance", channel.importance},
                       {"title", notification.title},
                       {"text", notification.text}});
  }
  folder_.Keep(kFileName, entries.dump(2, ' ', false, Json::error_handler_t::replace));
}

void LocalNotifications::DeliverDue() {
  // The time is taken once for both passes. Otherwise an entry falling due between them would be
  // erased without having been shown.
  const auto isDue = [now = clock_.UtcNow()](const Entry& entry) { return entry.universalFireTime <= now; };
  for (const Entry& entry : schedule_) {
    if (isDue(entry)) present_(entry.notification);
  }
  // The file is rewritten only if something was delivered; after the last one it holds an empty
  // array.
  if (std::erase_if(schedule_, isDue) > 0) Store();
}

void ShowOnDesktop(const Notification& notification) {
  // Without a working libnotify the notification is dropped silently.
  if (!notify_is_initted() && !notify_init(BuildSettings::kProductName)) return;
  const std::string icon = ProgramFolder() + "/assets/art/notifications/" + notification.largeIcon + ".svg";
  NotifyNotification* popup =
      notify_notification_new(notification.title.c_str(), notification.text.c_str(), icon.c_str());
  notify_notification_show(popup, nullptr);
  // Gives up only this program's reference; the popup itself is shown by the notification server.
  g_object_unref(popup);
}

}  // namespace pg
