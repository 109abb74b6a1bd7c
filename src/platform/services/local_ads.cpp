/*
 * Plays the part of an ad network with the game's own cards. Create hands out a banner or a
 * full-screen ad, whose Load answers after the conditions' delay and whose Show puts a card up
 * through the AdCards given to Initialize. Initialize therefore has to come before a banner is
 * created or a loaded ad is shown. Listeners are not called directly: Report posts to the report
 * thread.
 */
#include "platform/services/local_ads.h"

namespace pg {

class LocalAds::LoadableAd : public Ad, public Owner {
 public:
  LoadableAd(LocalAds& ads, Listener listener) : ads_(ads), listener_(std::move(listener)) {}

  void Load() override {
    // The ad itself is the owner, not the service, so an answer still pending when the ad is
    // destroyed is dropped and never reaches the captured `this`.
    AnswerLater(*this, ads_.conditions_, [this] {
      loaded_ = ads_.HasAds();
      ads_.Report(listener_, loaded_ ? AdReport::Loaded : AdReport::FailedToLoad);
      OnLoadEnded();
    });
  }
  // loaded_ is kept while the conditions fail, so the ad counts as loaded again once they recover.
  bool IsLoaded() const override { return loaded_ && !ads_.conditions_.failing; }

 protected:
  virtual void OnLoadEnded() {}

  LocalAds& ads_;
  Listener listener_;
  bool loaded_ = false;
};

class LocalAds::FullScreenAd : public LoadableAd {
 public:
  FullScreenAd(LocalAds& ads, AdKind kind, Listener listener) : LoadableAd(ads, std::move(listener)), kind_(kind) {}

  void Show() override {
    // The card goes on when its ad has been replaced, so it takes along all that it needs.
    const auto closed = [&ads = ads_, listener = listener_, kind = kind_](bool watchedOut) {
      // A rewarded card watched to its end reports EarnedReward and then Closed; one left early,
      // or of another kind, reports Closed alone.
      if (kind == AdKind::Rewarded && watchedOut) ads.Report(listener, AdReport::EarnedReward);
      ads.Report(listener, AdReport::Closed);
    };
    if (!IsLoaded() || !ads_.cards_->ShowFullScreen(kind_, ads_.pauseInBackground_, closed)) return;
    // One load serves one showing. It is used up only after the cards have accepted the ad, so a
    // refused Show can be tried again.
    loaded_ = false;
    ads_.Report(listener_, AdReport::Opened);
  }
  void Hide() override {}

 private:
  AdKind kind_;
};

class LocalAds::BannerAd : public LoadableAd {
 public:
  BannerAd(LocalAds& ads, Listener listener) : LoadableAd(ads, std::move(listener)) {
    ads_.cards_->ReserveBannerStrip(true);
  }
  ~BannerAd() override {
    ads_.cards_->HideBanner();
    ads_.cards_->ReserveBannerStrip(false);
  }

  void Show() override { SetWanted(true); }
  void Hide() override { SetWanted(false); }

 private:
  void OnLoadEnded() override { SetWanted(wanted_); }

  // Remembers the wish even before the ad has loaded: a Show that comes too early takes effect
  // when OnLoadEnded passes wanted_ in again. A reload that fails takes the banner down by the
  // same path.
  void SetWanted(bool wanted) {
    wanted_ = wanted;
    if (!wanted_ || !loaded_) return ads_.cards_->HideBanner();
    ads_.cards_->ShowBanner([this] { ads_.Report(listener_, AdReport::Opened); });
  }

  bool wanted_ = false;
};

void LocalAds::Initialize(Settings settings, std::function<void()> done) {
  cards_ = settings.cards;
  pauseInBackground_ = settings.pauseInBackground;
  AnswerLater(*this, conditions_, std::move(done));
}

std::unique_ptr<Ad> LocalAds::Create(AdKind kind, std::string_view, Listener listener) {
  if (kind == AdKind::Banner) return std::make_unique<BannerAd>(*this, std::move(listener));
  return std::make_unique<FullScreenAd>(*this, kind, std::move(listener));
}

void LocalAds::Report(const Listener& listener, AdReport report) {
  // The listener is copied into the task, so a report still goes out after its ad is gone.
  if (listener) reports_.Post([listener, report] { listener(report); });
}

}  // namespace pg
