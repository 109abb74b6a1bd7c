/*
 * Puts the game's own adverts behind the `AdCards` interface, as full-screen cards and as a banner
 * in a strip. A single component holds both, so the state of the card and the state of the banner
 * are available to each other.
 */
#pragma once

#include "engine/scene/object.h"
#include "platform/services/ad_service.h"

namespace pg {

/// The game's own ads, which take turns in telling of its merging, its events and its deliveries.
class HouseAds : public Component, public AdCards {
 public:
  static constexpr float kBannerHeight = 140;
  static constexpr float kVideoSeconds = 5;

  HouseAds();

  bool ShowFullScreen(AdKind kind, bool away, std::function<void(bool)> closed) override;
  void ReserveBannerStrip(bool reserved) override;
  void ShowBanner(std::function<void()> tapped) override;
  void HideBanner() override;

 protected:
  void Update() override;

 private:
  bool ShowCard(AdKind kind, int advert, bool away, std::function<void(bool)> closed);
  // A doomed card still fills the handle until it is destroyed, so both tests are needed.
  bool CardShown() const { return card_ && !card_->doomed(); }
  void ShowStripUnlessCovered();
  void BuildBanner();
  void OpenBanner();

  // Bound once in the constructor, unlike the two handles below, which can be empty.
  Object& strip_;
  Handle<Object> banner_;
  Handle<Object> card_;
  std::function<void()> bannerTapped_;
  int bannerAdvert_ = -1;
  float bannerSecondsShown_ = 0;
  int cardAdvert_ = 0;
};

}  // namespace pg
