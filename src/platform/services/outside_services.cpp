/*
 * Builds the game's outside services, wires them to the platform's folders and clock, and gives
 * access to them through the Platform. The local providers share one journal, one writer and one
 * set of options.
 */
#include "platform/services/outside_services.h"

#include "platform/platform.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_games_service.h"
#include "platform/services/local_notifications.h"
#include "platform/services/web_remote_config.h"

namespace pg {

// Members are initialized in the order of their declaration in the class, whatever the order here.
// The providers keep references to web, journal, writer and parts of options, so these must be
// declared before them.
OutsideServices::OutsideServices(Platform& platform)
    : options(*platform.options().outside),
      web(options),
      journal(platform.dataFolder().path(), platform.clock(), writer, platform.options().files),
      ads(std::make_unique<LocalAds>(web, options.ads)),
      adMediation(std::make_unique<LocalAdMediation>(journal)),
      analytics(std::make_unique<LocalAnalytics>(journal, options.analytics)),
      publisherAnalytics(std::make_unique<LocalPublisherAnalytics>(journal)),
      furtherAnalytics(std::make_unique<LocalFurtherAnalytics>(journal)),
      social(std::make_unique<LocalSocialSdk>(journal, options.social)),
      remoteConfig(std::make_unique<WebRemoteConfig>(web, options)),
      games(std::make_unique<LocalGamesService>(platform.cloudFolder(), writer, options)),
      notifications(
          std::make_unique<LocalNotifications>(platform.dataFolder(), platform.clock(),
                                               options.showNotification ? options.showNotification : ShowOnDesktop)) {
  // Comes last, when each provider exists, so the hook can replace whichever it likes; the local
  // ones have been constructed by then, but not yet initialized.
  if (options.replaceProviders) options.replaceProviders(*this);
}

OutsideServices& OutsideServices::Get() { return Platform::Get().services(); }

}  // namespace pg
