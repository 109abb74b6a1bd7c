#include "services/ads/house_ads.h"

#include "frame/kit/kit.h"

namespace pg {
namespace {

/// Seconds that a banner is shown before the next advert takes its place.
constexpr float kBannerTurnSeconds = 45;

struct Advert {
  const char* picture;
  const char* titleKey;
  const char* textKey;
  ui::Tone tone;
  /// The top and the bottom of its sky.
  const char* skyTop;
  const char* skyBottom;
};

constexpr std::array kAdverts{
    Advert{"ads/merge", "ad_merge_title", "ad_merge_text", ui::Tone::Pink, "#5BB8EE", "#D9F4FF"},
    Advert{"ads/harvest", "ad_harvest_title", "ad_harvest_text", ui::Tone::Red, "#FFA94D", "#FFF3C4"},
    Advert{"ads/delivery", "ad_delivery_title", "ad_delivery_text", ui::Tone::Blue, "#B98BF0", "#FFE3F0"},
};

int AdvertAfter(int advert) { return (advert + 1) % static_cast<int>(kAdverts.size()); }

Sprite UnderSkyOf(const Advert& advert, std::string_view art) {
  return LoadSprite(art).Recolored({{"#5BB8EE", advert.skyTop}, {"#D9F4FF", advert.skyBottom}});
}

void AddAdMark(Object& parent, Vec2 at) {
  ui::LocalizedText(ui::Tag(parent, "mark", at, {170, 58}), "text", "ad_mark", {}, {150, 50}, ui::kLight.Sized(30));
}

/// A picture behind an advert that covers the whole screen, whatever the screen's shape, as on a phone: it grows evenly
/// until it reaches every edge, and what it loses is at its own edges.
class Backdrop : public Graphic {
 public:
  explicit Backdrop(Sprite picture) : picture_(std::move(picture)) {}

  void Draw(Painter& painter, const Placement& placement) const override {
    const Rect screen = painter.Screen();
    const Rect here{placement.transform.Undo(screen.min), placement.transform.Undo(screen.max)};
    const Vec2 size = picture_.size();
    const float cover = std::max(here.size().x / size.x, here.size().y / size.y);
    painter.DrawSprite(picture_, Rect::Around(here.center(), size * cover), placement, {color});
  }

 private:
  Sprite picture_;
};

/// An advert that fills the screen, beneath which the game is away or goes on. As a video it ends by itself.
class FullScreenCard : public Component {
 public:
  FullScreenCard(const Advert& advert, bool isVideo, bool away, std::function<void(bool)> closed)
      : away_(away), closed_(std::move(closed)) {
    Object& card = object();
    card.order = Order::kAds;
    // Down over the banner's strip as well, where there is one, which a touch then cannot reach.
    card.SetSize(kCanvasSize + Vec2{0, Engine::Get().bannerStrip});
    card.pivot.y = kCanvas.max.y / card.size().y;
    card.Add<Backdrop>(UnderSkyOf(advert, "ads/backdrop"));
    card.Add<Touchable>();
    Object& picture = ui::Picture(card, "picture", advert.picture, {0, 430}).object();
    picture.pivot = {0.5, 0.94};
    Object& bee = ui::Picture(card, "bee", "ads/bee").object();
    ui::Picture(card, "logo", "ui/logo", {0, -690}, {620, 270});
    ui::Ribbon(card, advert.titleKey, {0, -450}, 960, advert.tone);
    Object& sign = ui::Panel(card, "sign", {0, isVideo ? 620 : 670}, {940, 310});
    ui::LocalizedText(sign, "text", advert.textKey, {}, {770, 170}, ui::kBody.Sized(44));
    AddAdMark(card, {-425, -890});
    ui::IconButton(card, "closeBtn", "ui/close", {445, -865}, 130, ui::Tone::Red).clicked.Connect(this, [this] {
      Close(false);
    });
    if (isVideo) AddCountdown();
    Animate(picture, bee);
  }

 protected:
  void OnEnable() override {
    if (away_) Engine::Get().SuspendBeneath(object());
  }

  void Update() override {
    if (!progress_) return;
    secondsShown_ += Time::realDelta();
    ShowCountdown();
    if (secondsShown_ >= HouseAds::kVideoSeconds) Close(true);
  }

  bool OnBack() override {
    Close(false);
    return true;
  }

 private:
  void AddCountdown() {
    const ui::Bar bar = ui::AddBar(object(), "countdown", {0, 850}, {900, 84}, ui::Tone::Orange);
    progress_ = &bar.fill;
    countdown_ = &ui::Text(bar.root, "seconds", "", {0, -2}, {840, 70}, ui::kLight);
    ShowCountdown();
  }

  void ShowCountdown() {
    progress_->fill = std::min(secondsShown_ / HouseAds::kVideoSeconds, 1.0f);
    const int secondsLeft = std::max(1, static_cast<int>(std::ceil(HouseAds::kVideoSeconds - secondsShown_)));
    countdown_->text = Localized("ad_reward_in", {std::to_string(secondsLeft)});
  }

  // Only animators go on while the game is suspended.
  void Animate(Object& picture, Object& bee) {
    const auto grow = [&picture](float t) { picture.scale = Vec2::All(Lerp(0.6f, 1, Eased(Ease::OutBack, t))); };
    const auto breathe = [&picture](float t) { picture.scale = {1 - 0.012f * Wave(t), 1 + 0.024f * Wave(t)}; };
    const auto fly = [&bee](float t) {
      bee.position = {430 * Wave(t - 0.2f), -330 + 45 * Wave(2 * t) + 8 * Wave(14 * t)};
      bee.scale.x = std::clamp(6 * Wave(t + 0.05f), -1.0f, 1.0f);
    };
    object()
        .Add<Animator>()
        .Add({.name = "Grow", .length = 0.5f, .pose = grow, .next = "Breathe", .autoplay = true})
        .Add({.name = "Breathe", .length = 1.5f, .pose = breathe, .loop = true})
        .Add({.name = "Fly", .length = 7, .pose = fly, .loop = true, .layer = 1, .autoplay = true})
        .realTime = true;
  }

  void Close(bool watchedOut) {
    object().Hide();
    Destroy(object());
    if (const auto closed = std::exchange(closed_, {})) closed(watchedOut);
  }

  bool away_;
  std::function<void(bool)> closed_;
  Image* progress_ = nullptr;
  Label* countdown_ = nullptr;
  float secondsShown_ = 0;
};

}  // namespace

HouseAds::HouseAds()
    : strip_(ui::Picture(object(), "bannerStrip", "ads/banner", {0, kCanvas.max.y + kBannerHeight / 2}).object()) {
  strip_.order = Order::kBanner;
  strip_.Hide();
}

bool HouseAds::ShowFullScreen(AdKind kind, bool away, std::function<void(bool)> closed) {
  cardAdvert_ = AdvertAfter(cardAdvert_);
  return ShowCard(kind, cardAdvert_, away, std::move(closed));
}

bool HouseAds::ShowCard(AdKind kind, int advert, bool away, std::function<void(bool)> closed) {
  if (CardShown()) return false;
  const bool isVideo = kind == AdKind::Rewarded;
  card_ = object().AddChild(isVideo ? "RewardedAd" : "InterstitialAd");
  card_->Add<FullScreenCard>(kAdverts[advert], isVideo, away, [this, closed = std::move(closed)](bool watchedOut) {
    ShowStripUnlessCovered();
    if (closed) closed(watchedOut);
  });
  ShowStripUnlessCovered();
  return true;
}

void HouseAds::ReserveBannerStrip(bool reserved) {
  Engine::Get().bannerStrip = reserved ? kBannerHeight : 0;
  ShowStripUnlessCovered();
}

// A card fills the whole screen, the banner's strip included, so the banner goes while it is up: one advert at a time.
// The strip keeps its room, so that the game does not shift beneath the card.
void HouseAds::ShowStripUnlessCovered() { strip_.SetActive(Engine::Get().bannerStrip > 0 && !CardShown()); }

void HouseAds::ShowBanner(std::function<void()> tapped) {
  bannerTapped_ = std::move(tapped);
  if (!banner_) BuildBanner();
}

void HouseAds::HideBanner() {
  if (const Handle<Object> banner = std::exchange(banner_, nullptr)) {
    banner->Hide();
    Destroy(*banner);
  }
}

void HouseAds::BuildBanner() {
  const BuildScope building;
  HideBanner();
  bannerAdvert_ = AdvertAfter(bannerAdvert_);
  const Advert& advert = kAdverts[bannerAdvert_];
  Object& banner = ui::Picture(strip_, "BannerAd", UnderSkyOf(advert, "ads/banner")).object();
  banner_ = banner;
  ui::Picture(banner, "picture", advert.picture, {-420, 4}, {140, 128});
  ui::LocalizedText(banner, "title", advert.titleKey, {0, 0}, {660, 110}, ui::kLight.Sized(48));
  AddAdMark(banner, {440, -20});
  banner.Add<Touchable>().clicked.Connect(this, &HouseAds::OpenBanner);
  bannerSecondsShown_ = 0;
}

// Counted here, not by the banner, whose routines would end whenever a card takes its strip away.
void HouseAds::Update() {
  if (!banner_ || !banner_->visible()) return;
  bannerSecondsShown_ += Time::realDelta();
  if (bannerSecondsShown_ >= kBannerTurnSeconds) BuildBanner();
}

// A tap on a banner leads out of the game.
void HouseAds::OpenBanner() {
  if (ShowCard(AdKind::Interstitial, bannerAdvert_, true, {})) bannerTapped_();
}

}  // namespace pg
