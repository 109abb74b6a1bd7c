#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/services/notification_service.h"

namespace pg {

/// Keeps the schedule in the data folder and watches it from a thread of its own, as the game sleeps while paused.
class LocalNotifications : public NotificationService {
 public:
  static constexpr auto kFileName = "notifications.json";
  using Presenter = std::function<void(const Notification&)>;

  LocalNotifications(DataFolder& folder, const Clock& clock, Presenter present)
      : folder_(folder), clock_(clock), present_(std::move(present)) {}

  void RegisterChannel(const NotificationChannel& channel) override { channels_[channel.id] = channel; }
  int Send(const Notification& notification) override;
  void CancelAll() override;
  std::vector<Notification> Scheduled() const override;

 private:
  struct Entry {
    int id;
    DateTime universalFireTime;
    Notification notification;
  };

  void Store();
  void Watch(std::stop_token stop);

  DataFolder& folder_;
  const Clock& clock_;
  Presenter present_;
  std::map<std::string, NotificationChannel> channels_;
  int lastId_ = 0;
  mutable std::mutex mutex_;
  std::vector<Entry> schedule_;
  std::condition_variable_any wake_;
  std::jthread watcher_;
};

/// Hands a notification to the desktop's notification server, if there is one.
void ShowOnDesktop(const Notification& notification);

}  // namespace pg
