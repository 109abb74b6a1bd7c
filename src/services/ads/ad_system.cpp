/*
 * Loads, shows and replaces the banner, the interstitial and the rewarded video, and decides when
 * an interstitial may appear. No ad is created before the service reports ready; from then on
 * `Update` runs a regular check that replaces what has not loaded. Reports of the banner and the
 * video travel through the engine's mailbox to their handlers. The no-ads flag is kept both here
 * and in the saved data, and `SaveAdsStatus` changes the two together with the banner.
 */
#include "services/ads/ad_system.h"

#include <iterator>
#include <sstream>

#include "core/cloud/save_manager.h"
#include "core/constants_values.h"
#include "core/player_level.h"
#include "core/saver.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "platform/services/outside_services.h"
#include "services/ads/house_ads.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {
namespace {

AdService& Service() { return *OutsideServices::Get().ads; }

bool IsLoaded(const std::unique_ptr<Ad>& ad) { return ad && ad->IsLoaded(); }

bool StoredNoAds() { return Saver::GetData(ConstantsValues::noAdsKey) != 0; }

std::vector<std::string> ReturnTestDevices() {
  std::istringstream devices(BuildSettings::kAdTestDevices);
  return {std::istream_iterator<std::string>(devices), {}};
}

}  // namespace

AdSystem::AdSystem() : cards_(object().Add<HouseAds>()), noADS_(StoredNoAds()) {
  // A restore hands this the cloud's choice, and the stored one is the device's again when it could not be written.
  SaveManager::progressReplaced.Connect(this, [this] { SaveAdsStatus(StoredNoAds()); });
}

void AdSystem::OnStart() {
  Service().Initialize({.pauseInBackground = true, .testDevices = ReturnTestDevices(), .cards = &cards_},
                       Guard(this, [this] { OnServiceReady(); }));
}

void AdSystem::OnServiceReady() {
  // Has to come first: without the flag the two requests return at once and `SaveAdsStatus`
  // creates no banner.
  serviceReady_ = true;
  RequestInterstitial();
  UpdateAd();
  SaveAdsStatus(StoredNoAds());
}

void AdSystem::Update() {
  timeLeft_ -= Time::delta();
  if (timeLeft_ < 0 && serviceReady_) Maintain();

  // Once set, readiness lasts until an ad holds it back or the game quits. The timer also runs
  // below the required level, so a player who reaches level 8 after it has run out need not wait
  // again.
  if (noADS_ || interstitialIsReady_) return;
  interstitialTimer_ -= Time::delta();
  interstitialIsReady_ = interstitialTimer_ < 0 && StoredPlayerLevel() >= kFirstInterstitialLevel;
}

// The retry for failed loads, every 15 seconds. The banner is hidden after its request and shown
// again only if a listener of `showBanner` wants it.
void AdSystem::Maintain() {
  if (!RewardedVideoReady()) UpdateAd();
  if (!IsLoaded(interstitial_)) RequestInterstitial();
  if (!noADS_ && !isLoadedBanner_) {
    RequestBanner();
    HideBanner();
    showBanner.Emit();
  }
  timeLeft_ = kMaintenanceSeconds;
}

AdService::Listener AdSystem::OnMainThread(void (AdSystem::*handler)(AdReport)) {
  // The guard is made here, and the returned listener holds copies of it and of the mailbox, so a
  // report that arrives on another thread does not touch this object.
  const AdService::Listener handle = Guard(this, std::bind_front(handler, this));
  return
      [mailbox = Engine::Get().mailbox(), handle](AdReport report) { mailbox->Post(std::bind_front(handle, report)); };
}

bool AdSystem::RewardedVideoReady() const { return IsLoaded(rewardedAd_); }

void AdSystem::ShowRewardedVideo(const Owner* owner, std::function<void()> rewardPlayer) {
  if (!RewardedVideoReady()) return;
  HoldBackInterstitial(kInterstitialSecondsAfterVideoStart);
  // Stored before the video starts, so that the report finds it, and in place of any reward left
  // by a video closed early. An empty function stays empty, which the test in
  // `HandleUserEarnedReward` relies on.
  rewardPlayer_ = rewardPlayer ? Guard(owner, std::move(rewardPlayer)) : std::function<void()>();
  rewardedAd_->Show();
}

void AdSystem::UpdateAd() {
  if (!serviceReady_) return;
  rewardedAd_ = Service().Create(AdKind::Rewarded, ReturnRewardId(), OnMainThread(&AdSystem::HandleRewardedReport));
  rewardedAd_->Load();
}

void AdSystem::HandleRewardedReport(AdReport report) {
  if (report == AdReport::EarnedReward) HandleUserEarnedReward();
  if (report == AdReport::Closed) HandleAdClosed();
}

void AdSystem::HandleUserEarnedReward() {
  HoldBackInterstitial(kInterstitialSeconds);
  // Emptied before it runs, so a second report pays nothing and a reward stored during the call is
  // not wiped.
  if (const auto reward = std::exchange(rewardPlayer_, {})) reward();
}

void AdSystem::HandleAdClosed() {
  RewardedAdClosed.Emit();
  UpdateAd();
}

void AdSystem::StartDelayAfterClick(Button* buttonAds, Button* closeBtn, std::function<bool()> comesBack) {
  StartRoutine(DelayBeforeAds(buttonAds, closeBtn, std::move(comesBack)));
}

Routine AdSystem::DelayBeforeAds(Handle<Button> button, Handle<Button> closeButton, std::function<bool()> comesBack) {
  if (button) button->interactable = false;
  if (closeButton) closeButton->interactable = false;
  // The engine's clocks stand still under a video, but the time spent watching it counts.
  const Clock& clock = Platform::Get().clock();
  const double endOnDevice = clock.MonotonicSeconds() + kClickDelaySeconds;
  // Whichever clock passes its 1.5 seconds first ends the wait: after a video of 20 seconds the
  // device's clock is long past it, even if the engine's has hardly moved.
  const double endInEngine = Time::realNow() + kClickDelaySeconds;
  while (clock.MonotonicSeconds() < endOnDevice && Time::realNow() < endInEngine) co_await NextFrame{};
  // The handles are tested again because a button may have gone during the wait. `comesBack` is
  // asked only now, so it judges the state after the delay.
  if (button) button->interactable = !comesBack || comesBack();
  if (closeButton) closeButton->interactable = true;
}

void AdSystem::ShowInterstitialAds() {
  if (noADS_ || !interstitialIsReady_) return;
  // Readiness is kept here, so a later call can show the ad as soon as it has loaded, without
  // another 180 seconds.
  if (!IsLoaded(interstitial_)) return RequestInterstitial();
  Log("show interstitial");
  interstitial_->Show();
  HoldBackInterstitial(kInterstitialSeconds);
  RequestInterstitial();
  GameAnalyticsController::LogInterstitialAds(ReturnTimeBetweenInterstitial());
}

void AdSystem::ShowInterstitialAdsDeliveryMode() {
  if (DeliveryAllowsInterstitials()) ShowInterstitialAds();
}

bool AdSystem::DeliveryAllowsInterstitials() {
  const std::function<int()>& count = completedDeliveryLevels;
  // With no counter set the answer is no; otherwise 1 completed level is too few and 2 are enough.
  return count && count() >= kDeliveryLevelsBeforeInterstitials;
}

void AdSystem::RequestInterstitial() {
  if (!serviceReady_) return;
  interstitial_ = Service().Create(AdKind::Interstitial, InterstitialId(), {});
  interstitial_->Load();
}

void AdSystem::HoldBackInterstitial(float seconds) {
  // Both go together: while the flag is set, `Update` returns before it counts the timer down.
  interstitialIsReady_ = false;
  interstitialTimer_ = seconds;
}

// Seconds since the previous interstitial, 0 for the first. Whole days are dropped, so a gap of 25
// hours counts as one hour.
int AdSystem::ReturnTimeBetweenInterstitial() {
  const DateTime now = DateTime::Now();
  const DateTime previous = std::exchange(lastInterstitialDisplay_, now);
  if (previous.IsMin()) return 0;
  return static_cast<int>(TimeSpan((now - previous).Ticks() % TimeSpan::kTicksPerDay).WholeSeconds());
}

void AdSystem::SaveAdsStatus(bool status) {
  noADS_ = status;
  Saver::SetData(ConstantsValues::noAdsKey, status ? 1 : 0);
  if (noADS_) {
    bannerView_.reset();
    // Cleared with the banner, so that `Maintain` and the screen do not take a later one for
    // loaded.
    isLoadedBanner_ = false;
  } else if (serviceReady_ && !bannerView_) {
    CreateBanner();
  }
}

void AdSystem::CreateBanner() {
  bannerView_ =
      Service().Create(AdKind::Banner, BuildSettings::kBannerAdUnit, OnMainThread(&AdSystem::HandleBannerReport));
  RequestBanner();
  HideBanner();
  showBanner.Emit();  // The screen may have come up before the service did.
}

void AdSystem::HandleBannerReport(AdReport report) {
  // A report may still be in the mailbox when no-ads removes the banner, hence the test for null.
  if (report == AdReport::Loaded) isLoadedBanner_ = bannerView_ != nullptr;
  if (report == AdReport::FailedToLoad) isLoadedBanner_ = false;
  if (report == AdReport::Opened) GameAnalyticsController::LogBannerClick();
}

void AdSystem::RequestBanner() {
  if (bannerView_) bannerView_->Load();
}

void AdSystem::ShowBanner() {
  if (bannerView_) bannerView_->Show();
}

void AdSystem::HideBanner() {
  if (bannerView_) bannerView_->Hide();
}

void BannerViewController::OnEnable() {
  AdSystem& ads = *AdSystem::instance;
  // Catches a banner that is created or requested again while the screen is up; the direct call
  // below covers one that exists already.
  Listen(ads.showBanner, [&ads] { ads.ShowBanner(); });
  if (!ads.isLoadedBanner()) ads.RequestBanner();
  ads.ShowBanner();
}

void BannerViewController::OnDisable() {
  if (AdSystem::instance) AdSystem::instance->HideBanner();
}

void InterstitialDeliveryModeController::OnDisable() {
  if (object().doomed()) return;  // It goes with its scene; the player did not close it.
  if (!AdSystem::DeliveryAllowsInterstitials()) return Log("completed level less than 2");
  if (AdSystem::instance) AdSystem::instance->ShowInterstitialAds();
}

}  // namespace pg
