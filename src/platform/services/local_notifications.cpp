#include "platform/services/local_notifications.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "platform/build_settings.h"

namespace pg {
namespace {

/// The wall clock can jump, so it is looked at again and again rather than slept towards.
constexpr std::chrono::seconds kWatchInterval{20};

}  // namespace

int LocalNotifications::Send(const Notification& notification) {
  {
    const std::lock_guard lock(mutex_);
    schedule_.push_back({++lastId_, clock_.zone().ToUniversal(notification.fireTime), notification});
  }
  Store();
  if (!watcher_.joinable()) watcher_ = std::jthread([this](std::stop_token stop) { Watch(stop); });
  wake_.notify_one();
  return lastId_;
}

void LocalNotifications::CancelAll() {
  watcher_ = {};
  schedule_.clear();
  if (folder_.Exists(kFileName)) folder_.Remove(kFileName);
}

std::vector<Notification> LocalNotifications::Scheduled() const {
  const std::lock_guard lock(mutex_);
  std::vector<Notification> notifications;
  for (const Entry& entry : schedule_) notifications.push_back(entry.notification);
  return notifications;
}

void LocalNotifications::Store() {
  using Json = nlohmann::ordered_json;
  Json entries = Json::array();
  const std::lock_guard lock(mutex_);
  for (const auto& [id, fireTime, notification] : schedule_) {
    const NotificationChannel& channel = channels_[notification.channelId];
    entries.push_back({{"id", id},
                       {"fireTime", fireTime.ToIso() + "Z"},
                       {"channel", notification.channelId},
                       {"channelName", channel.name},
                       {"importance", channel.importance},
                       {"title", notification.title},
                       {"text", notification.text}});
  }
  folder_.Write(kFileName, entries.dump(2, ' ', false, Json::error_handler_t::replace));
}

void LocalNotifications::Watch(std::stop_token stop) {
  const auto firstDue = [this] {
    return std::ranges::find_if(schedule_, [this](const Entry& e) { return e.universalFireTime <= clock_.UtcNow(); });
  };
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    wake_.wait_for(lock, stop, kWatchInterval, [&] { return firstDue() != schedule_.end(); });
    const auto due = firstDue();
    if (stop.stop_requested() || due == schedule_.end()) continue;
    const Notification notification = due->notification;
    schedule_.erase(due);
    lock.unlock();
    present_(notification);
    lock.lock();
  }
}

void ShowOnDesktop(const Notification& notification) {
  if (!notify_is_initted() && !notify_init(BuildSettings::kProductName)) return;
  const std::string icon = ProgramFolder() + "/assets/art/notifications/" + notification.largeIcon + ".svg";
  NotifyNotification* popup =
      notify_notification_new(notification.title.c_str(), notification.text.c_str(), icon.c_str());
  notify_notification_show(popup, nullptr);
  g_object_unref(popup);
}

}  // namespace pg
