#pragma once

#include <string>
#include <vector>

#include "platform/date_time.h"

namespace pg {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  /// From 1, hardly noticed, to 4, which pops up.
  int importance = 0;
};

struct Notification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime;
};

/// Shows notifications at a later time, while the game is not in front.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Gives the notification's identifier.
  virtual int Send(const Notification& notification) = 0;
  virtual void CancelAll() = 0;
  /// Those that have not fired yet.
  virtual std::vector<Notification> Scheduled() const = 0;
  /// Called now and then while the game is in the background, for a provider that has no system to watch the time.
  virtual void DeliverDue() {}
};

}  // namespace pg
