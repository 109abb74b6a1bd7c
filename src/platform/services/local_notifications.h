#pragma once

#include <functional>
#include <map>

#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/services/notification_service.h"

namespace pg {

/// Keeps the schedule in the data folder, and shows what falls due while the game is in the background.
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
  void DeliverDue() override;

 private:
  struct Entry {
    int id;
    DateTime universalFireTime;
    Notification notification;
  };

  void Store();

  DataFolder& folder_;
  const Clock& clock_;
  Presenter present_;
  std::map<std::string, NotificationChannel> channels_;
  int lastId_ = 0;
  std::vector<Entry> schedule_;
};

/// Hands a notification to the desktop's notification server, if there is one.
void ShowOnDesktop(const Notification& notification);

}  // namespace pg
