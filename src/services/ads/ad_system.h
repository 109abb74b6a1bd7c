#pragma once

#include <functional>
#include <memory>

#include "engine/base/static.h"
#include "engine/ui/button.h"
#include "platform/build_settings.h"
#include "platform/date_time.h"
#include "platform/services/ad_service.h"

namespace pg {

/// The one owner of the ads, the no-ads flag and the interstitials' pacing. Buttons use `PlayRewardedVideo`.
class AdSystem : public Singleton<AdSystem> {
 public:
  static constexpr float kMaintenanceSeconds = 15;
  static constexpr float kInterstitialSeconds = 180;
  static constexpr float kInterstitialSecondsAfterVideoStart = 10;
  static constexpr int kFirstInterstitialLevel = 8;
  static constexpr int kDeliveryLevelsBeforeInterstitials = 2;
  static constexpr float kClickDelaySeconds = 1.5f;

  AdSystem();

  static std::string_view InterstitialId() { return BuildSettings::kInterstitialAdUnit; }
  static std::string_view ReturnRewardId() { return BuildSettings::kRewardedAdUnit; }

  bool RewardedVideoReady() const;
  /// Does nothing unless a video is ready. The reward runs once, if it is earned and `owner` is still there.
  void ShowRewardedVideo(const Owner* owner, std::function<void()> rewardPlayer);
  /// Replaces the rewarded video with one that starts to load.
  void UpdateAd();
  /// Locks the buttons, either of which may be null, for a moment. `buttonAds` stays locked if `comesBack` says no.
  void StartDelayAfterClick(Button* buttonAds, Button* closeBtn = nullptr, std::function<bool()> comesBack = {});

  /// Shows an interstitial if the pacing allows.
  void ShowInterstitialAds();
  void ShowInterstitialAdsDeliveryMode();
  bool interstitialIsReady() const { return interstitialIsReady_; }

  /// No banner and no interstitials; rewarded videos stay.
  bool noADS() const { return noADS_; }
  void SaveAdsStatus(bool status);

  bool isLoadedBanner() const { return isLoadedBanner_; }
  void RequestBanner();
  void ShowBanner();
  void HideBanner();

  /// On the main thread, after the reward if there was one.
  Signal<> RewardedAdClosed;
  /// There is a new banner for the screen to show.
  Signal<> showBanner;

  /// The delivery mode puts its count of completed levels here.
  static inline Static<std::function<int()>> completedDeliveryLevels;
  static bool DeliveryAllowsInterstitials();

 protected:
  void OnStart() override;
  void Update() override;
  /// Windows that close as the game ends must not bring up an ad.
  void OnQuit() override { interstitialIsReady_ = false; }
  void OnDestroy() override { bannerView_.reset(); }

 private:
  void OnServiceReady();
  void Maintain();
  void CreateBanner();
  void RequestInterstitial();
  void HoldBackInterstitial(float seconds);
  int ReturnTimeBetweenInterstitial();
  void HandleBannerReport(AdReport report);
  void HandleRewardedReport(AdReport report);
  void HandleUserEarnedReward();
  void HandleAdClosed();
  AdService::Listener OnMainThread(void (AdSystem::*handler)(AdReport));
  Routine DelayBeforeAds(Handle<Button> button, Handle<Button> closeButton, std::function<bool()> comesBack);

  AdCards& cards_;
  bool serviceReady_ = false;
  float timeLeft_ = kMaintenanceSeconds;
  std::unique_ptr<Ad> interstitial_;
  std::unique_ptr<Ad> rewardedAd_;
  std::unique_ptr<Ad> bannerView_;
  std::function<void()> rewardPlayer_;
  bool noADS_;
  float interstitialTimer_ = kInterstitialSeconds;
  bool interstitialIsReady_ = false;
  bool isLoadedBanner_ = false;
  DateTime lastInterstitialDisplay_;
};

/// Shows the banner for as long as it is enabled.
class BannerViewController : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Asks for an interstitial when its window of the delivery mode is hidden.
class InterstitialDeliveryModeController : public Component {
 protected:
  void OnDisable() override;
};

}  // namespace pg
