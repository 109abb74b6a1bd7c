#pragma once

#include <memory>

#include "platform/net/web.h"
#include "platform/services/ad_service.h"
#include "platform/services/analytics_journal.h"
#include "platform/services/companion_sdks.h"
#include "platform/services/games_service.h"
#include "platform/services/notification_service.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/report_thread.h"

namespace pg {

class Platform;

/// Every outside service, each with its provider.
class OutsideServices {
 public:
  explicit OutsideServices(Platform& platform);
  /// Those of the running platform.
  static OutsideServices& Get();

  const OutsideOptions& options;
  Web web;
  AnalyticsJournal journal;
  PushMessages pushMessages;
  std::unique_ptr<AdService> ads;
  std::unique_ptr<AdMediation> adMediation;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<PublisherAnalytics> publisherAnalytics;
  std::unique_ptr<FurtherAnalytics> furtherAnalytics;
  std::unique_ptr<SocialSdk> social;
  std::unique_ptr<RemoteConfigService> remoteConfig;
  std::unique_ptr<GamesService> games;
  std::unique_ptr<NotificationService> notifications;
  /// Writes the journal and the cloud's records away from the thread that draws. Last, so that what was handed to it
  /// is written while the rest is still there.
  ReportThread writer;
};

}  // namespace pg
