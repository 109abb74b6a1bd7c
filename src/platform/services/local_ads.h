#pragma once

#include "platform/net/web.h"
#include "platform/services/ad_service.h"
#include "platform/services/local_provider.h"
#include "platform/services/report_thread.h"

namespace pg {

/// Serves the game's own cards as an ad network would: they have to load first, and not without a network.
class LocalAds : public AdService, public Owner {
 public:
  LocalAds(const Web& web, const ServiceConditions& conditions) : web_(web), conditions_(conditions) {}

  void Initialize(Settings settings, std::function<void()> done) override;
  std::unique_ptr<Ad> Create(AdKind kind, std::string_view unitId, Listener listener) override;
  /// Lets the frame's reports out, so that they reach the game in the next frame however fast frames are run.
  void EndFrame() override { reports_.WaitUntilIdle(); }

 private:
  class LoadableAd;
  class FullScreenAd;
  class BannerAd;

  bool HasAds() const { return !conditions_.failing && web_.IsReachable(); }
  void Report(const Listener& listener, AdReport report);

  const Web& web_;
  const ServiceConditions& conditions_;
  AdCards* cards_ = nullptr;
  bool pauseInBackground_ = false;
  ReportThread reports_;
};

}  // namespace pg
