/*
 * Sells boosting time for videos or crystals and shows what is left of it. The window and its
 * button share one `EventBooster`: both listen to its `ChangeCountOfBoosting` for the units and
 * read the remaining time as they update. A purchase goes through `Grant`. Crystals can change
 * without that signal, so the window compares the balance itself.
 */
#include "events/boosters/booster_window.h"

#include "core/text/time_converter.h"
#include "events/event_art.h"
#include "garden/income/hard_currency.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg::CommonEventLogic {
namespace {

constexpr float kUnitPitch = 72;
constexpr float kPanelPitch = 190;

}  // namespace

// Sockets are drawn first and stay visible, and the units on top of them are switched on and off.
// The button callbacks keep references to the offers, so the booster's rules must outlive the
// window.
BoosterWindow::BoosterWindow(EventBooster& booster)
    : booster_(booster), closeHook_(object().Add<CloseWindowFruitEvent>()) {
  const BoosterRules& rules = booster.rules;
  const ui::Window window =
      ui::MakeWindow(object(), {.title = rules.titleKey, .size = {940, 1290}, .tone = ui::Tone::Blue});
  closeBtn_ = window.closeBtn;
  ui::Rays(window.panel, {-270, -410}, 320);
  ui::Picture(window.panel, "icon", rules.icon, {-270, -410}, {200, 200});
  ui::LocalizedText(window.panel, "description", rules.descriptionKey, {120, -410}, {520, 220});

  Object& meter = ui::Inset(window.panel, "meter", {0, -160}, {790, 230});
  timeText_ = &ui::Text(meter, "timeText", "", {0, -56}, {400, 80}, ui::kHeading.Sized(62));
  for (int i = 0; i < EventBooster::kMaxUnits; ++i) {
    const Vec2 at{(i - (EventBooster::kMaxUnits - 1) / 2.0f) * kUnitPitch, 44};
    ui::Picture(meter, "socket", "events/boost_unit", at).color = ui::kSoftBrown.WithAlpha(0.3f);
    timeImages_.push_back(&ui::Picture(meter, fmt::format("unit{}", i), "events/boost_unit", at).object());
  }
  for (float y = 76; const BoosterOffer& offer : rules.offers) {
    AddPanel(window.panel, offer, {0, y});
    y += kPanelPitch;
  }
  booster.ChangeCountOfBoosting.Connect(this, &BoosterWindow::ChangeTimeImages);
}

void BoosterWindow::AddPanel(Object& parent, const BoosterOffer& offer, Vec2 at) {
  Object& card = ui::Card(parent, std::string(offer.name), at, {790, 180});
  // One picture for two units, up to three: 2 units show one, 4 show two, and 6 or more show
  // three.
  const int pictures = std::min(offer.units / 2, 3);
  for (int i = 0; i < pictures; ++i) {
    const float place = i - (pictures - 1) / 2.0f;
    // Fans the pictures out around x = -295: three of them stand at -333, -295 and -257, turned by
    // -14, 0 and 14.
    ui::Picture(card, "unit", "events/boost_unit", {-295 + 38 * place, -6}, {72, 102}).object().rotation = 14 * place;
  }
  // Part minutes are dropped, so 2 units of 100 seconds read as 3 minutes.
  const int minutes = static_cast<int>(offer.units * booster_.rules.secondsPerUnit / 60);
  ui::LocalizedText(card, "duration", "event_booster_minutes", {-70, -6}, {260, 120}, ui::kHeading,
                    {std::to_string(minutes)});

  constexpr Vec2 kAt{220, -2}, kSize{300, 130};
  // A price of 0 marks the offer that is paid for with a video.
  if (offer.price == 0) {
    ui::GlossyButton& buyBtn = ui::VideoButton(card, "buyBtn", "free", kAt, kSize);
    buyBtn.clicked.Connect(this, [this, &offer, &buyBtn] { BuyForVideo(offer, buyBtn); });
    panels_.push_back({offer, buyBtn});
  } else {
    ui::GlossyButton& buyBtn = ui::PriceButton(card, "buyBtn", "ui/crystal", std::to_string(offer.price), kAt, kSize);
    buyBtn.clicked.Connect(this, [this, &offer] { BuyForCrystals(offer); });
    panels_.push_back({offer, buyBtn});
  }
}

void BoosterWindow::Update() {
  timeText_->text = TimeConverter::ConvertTimeWithoutHours(booster_.boosterTime());
  // `ChangeTimeImages` stores the new balance, so this refreshes once per change and not in each
  // frame.
  if (crystals_ != HardCurrency::TotalHardCurrencyValue()) ChangeTimeImages();
}

void BoosterWindow::ChangeTimeImages() {
  crystals_ = HardCurrency::TotalHardCurrencyValue();
  // Units light up from the left: with a count of 3, images 0 to 2 are on.
  for (int i = 0; i < std::ssize(timeImages_); ++i) timeImages_[i]->SetActive(i < booster_.countOfBoosting());
  for (const Panel& panel : panels_) CheckIsEnoughMoneyForBuying(panel);
}

void BoosterWindow::CheckIsEnoughMoneyForBuying(const Panel& panel) const {
  const bool hasRoom = booster_.HasRoomFor(panel.offer);
  const bool affordable = crystals_ >= panel.offer.price;
  panel.buyBtn.SetAvailable(hasRoom && affordable);
  // With too few crystals it looks blocked, but a tap leads to the shop.
  const bool full = panel.offer.units == EventBooster::kMaxUnits;
  // Must follow `SetAvailable`, to have the last word on `interactable`. An offer of the full
  // `kMaxUnits` still needs room for all of it, while a smaller one can be tapped as long as the
  // meter is not full.
  if (!affordable) panel.buyBtn.interactable = full ? hasRoom : booster_.countOfBoosting() < EventBooster::kMaxUnits;
}

void BoosterWindow::BuyForVideo(const BoosterOffer& offer, Button& buyBtn) {
  // The units are granted and logged in the reward callback, not when the button is tapped.
  const auto reward = [this, &offer] {
    booster_.Grant(offer);
    GameAnalyticsController::LogBooster(offer.label);
  };
  // Holds a `Handle` and tests it, because the booster may be gone by the time this is asked.
  const auto comesBack = [booster = Handle(booster_), &offer] { return booster && booster->HasRoomFor(offer); };
  PlayRewardedVideo(this,
                    {.reward = reward, .button = &buyBtn, .closeButton = closeBtn_, .buttonComesBack = comesBack});
}

void BoosterWindow::BuyForCrystals(const BoosterOffer& offer) {
  // The balance is judged before the room, so a tap with too few crystals leads to the shop and
  // hides this window.
  if (UIManagerSystem::instance->OpenMarketWindowWhenNotEnoughMoney(offer.price)) return object().Hide();
  // Checked again before paying, so that no crystals are spent on units that do not fit.
  if (!booster_.HasRoomFor(offer)) return;
  HardCurrency::instance->SpendHardCurrency(offer.price);
  booster_.Grant(offer);
  // Tells the close hook that this visit ended in a purchase; the video path leaves it unset.
  closeHook_.isBought = true;
  GameAnalyticsController::LogBooster(offer.label);
  GameAnalyticsController::LogSpendHard(
      GameAnalyticsController::ReturnNameOfCurrentEvent().append(booster_.rules.spendSource), offer.price);
}

// The tap is connected to `window` itself, which it shows; the booster's signal drives the rest.
BoosterButton::BoosterButton(EventBooster& booster, Object& window, ParticleSystem& effect)
    : booster_(booster), effect_(effect), rays_(ui::Rays(object(), {}, 250)) {
  AddMedallionButton(object(), booster.rules.icon).clicked.Connect(&window, &Object::Show);
  badge_ = &ui::Tag(object(), "timer", {0, 84}, {140, 58});
  timeText_ = &ui::Text(*badge_, "timeText", "", {0, -1}, {}, ui::kLight.Sized(32));
  booster.ChangeCountOfBoosting.Connect(this, &BoosterButton::ShowState);
}

// Badge, rays and particles switch together, so they cannot disagree about whether a boost is
// running.
void BoosterButton::ShowState() {
  const bool boosting = booster_.CheckIfBoostExist();
  badge_->SetActive(boosting);
  rays_.SetActive(boosting);
  boosting ? effect_.Play() : effect_.Stop();
}

void BoosterButton::Update() {
  // The text is left alone while the badge is hidden.
  if (badge_->active()) timeText_->text = TimeConverter::ConvertTimeWithoutHours(booster_.boosterTime());
}

}  // namespace pg::CommonEventLogic
