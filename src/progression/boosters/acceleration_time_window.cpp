/*
 * Shows how many acceleration units are left and for how long, and sells more through one panel
 * for each offer. AccelerationTimeSystem holds the units: a purchase adds them there, its
 * ChangeCountOfBoosting signal comes back to the window, and the window redraws the bolts and has
 * the panels check price and room again. The clock and the draining bolt are read anew in each
 * Update. Until its tutorial is completed, the unit of the video offer is free.
 */
#include "progression/boosters/acceleration_time_window.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "core/text/time_converter.h"
#include "frame/windows/ui_manager_system.h"
#include "garden/income/hard_currency.h"
#include "garden/tutorial/tutorial_system.h"
#include "progression/boosters/acceleration_time_system.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {

// What one panel sells. The panel keeps a reference to it, so an offer must outlive its panel, as
// those in the constant table do.
struct AccelerationOffer {
  std::string_view name;
  std::string_view picture;
  int units;
  /// In crystals; 0 for a video.
  int price;
  // Null for the video offer, whose unit is added by RewardAfterWatchingADS instead.
  bool (AccelerationTimeSystem::*grant)();
};

namespace {

using System = AccelerationTimeSystem;

// The video offer must stay first, as OnEnable points the tutorial at the front panel.
constexpr AccelerationOffer kOffers[] = {
    {"videoPanel", "progression/charge_one", 1, 0, nullptr},
    {"hardPanel", "progression/charge_two", System::kHardBoosterUnits, 3, &System::IncreaseFrequencyByHardBooster},
    {"fullPanel", "progression/charge_full", System::kMaxUnits, 12, &System::IncreaseFrequencyByFullBooster},
};

constexpr auto kAnalyticsSource = "Acceleration";

// The stored tutorial key doubles as the mark that the free unit has been taken.
bool FirstUnitIsFree() { return !Saver::HasKey(ConstantsValues::tryAccelerationTutKey); }

ui::GlossyButton& AddBuyButton(Object& card, const AccelerationOffer& offer) {
  constexpr Vec2 kAt{230, 2}, kSize{300, 130};
  if (offer.price == 0) return ui::VideoButton(card, "buyBtn", "acceleration_watch", kAt, kSize);
  return ui::PriceButton(card, "buyBtn", "ui/crystal", std::to_string(offer.price), kAt, kSize);
}

}  // namespace

AccelerationPanel::AccelerationPanel(const AccelerationOffer& offer, const ui::Window& window)
    : buyBtn(AddBuyButton(object(), offer)), offer_(offer), window_(window.root), closeBtn_(*window.closeBtn) {
  ui::Picture(object(), "picture", offer.picture, {-300, -4}, {170, 170});
  const int seconds = offer.units * System::kUnitSeconds;
  // A unit lasts 90 seconds, so one unit is told as 90 seconds, while two make 180 and are told as
  // 3 minutes, and ten make 900, told as 15.
  const bool wholeMinutes = seconds % 60 == 0;
  ui::LocalizedText(object(), "time", wholeMinutes ? "acceleration_minutes" : "acceleration_seconds", {-68, -4},
                    {270, 140}, ui::kHeading, {std::to_string(wholeMinutes ? seconds / 60 : seconds)});
  buyBtn.clicked.Connect(this,
                         offer.price == 0 ? &AccelerationPanel::BuyAdsBoostBtn : &AccelerationPanel::BuyHardBoostBtn);
}

void AccelerationPanel::CheckIsEnoughMoneyForBuying() {
  const bool affordable = HardCurrency::TotalHardCurrencyValue() >= offer_.price;
  // Without the crystals a tap leads to the shop, for as long as any unit fits; a full charge needs an empty gauge.
  const bool anyUnitWillDo = !affordable && offer_.units < System::kMaxUnits;
  // With 9 units in the gauge, the offer of two is open to a player short of crystals, as one unit
  // still fits, but shut to one who could pay, as 11 would exceed the 10 allowed.
  buyBtn.SetAvailable(System::instance->HasRoomFor(anyUnitWillDo ? 1 : offer_.units));
  // The skin alone marks the lack of crystals; whether the button is available stays as set above,
  // so that a tap can still lead to the shop.
  if (!affordable) buyBtn.skin.SetBlockSprite();
  // The rest concerns the video offer: while its unit is free, the icon is hidden and the label
  // says so.
  if (offer_.price > 0) return;
  buyBtn.icon.object().SetActive(!FirstUnitIsFree());
  ui::SetKey(buyBtn.label, FirstUnitIsFree() ? "free" : "acceleration_watch");
}

void AccelerationPanel::BuyAdsBoostBtn() {
  // A tap that completes the tutorial gets its unit at once, without a video; later taps go on to
  // the video.
  if (TutorialSystem::Complete(TutorialSystem::instance->tryAccelerationTutorial,
                               ConstantsValues::tryAccelerationTutKey)) {
    return RewardAfterWatchingADS();
  }
  // The button comes back only if another unit fits, as the one just earned may have filled the
  // gauge. That is asked after this call, so the system's pointer is tested first.
  PlayRewardedVideo(this, {.reward = [this] { RewardAfterWatchingADS(); },
                           .button = &buyBtn,
                           .closeButton = &closeBtn_,
                           .buttonComesBack = [] { return System::instance && System::instance->HasRoomFor(1); }});
}

void AccelerationPanel::RewardAfterWatchingADS() {
  // A full gauge refuses the unit, and then nothing is reported.
  if (System::instance->IncreaseFrequencyByBooster()) GameAnalyticsController::LogWatchRewardAds(kAnalyticsSource);
}

void AccelerationPanel::BuyHardBoostBtn() {
  // Asked before the room is checked, since CheckIsEnoughMoneyForBuying leaves the button open to
  // a player short of crystals even where the whole offer would not fit. This window then gives
  // way to the shop.
  if (UIManagerSystem::instance->OpenMarketWindowWhenNotEnoughMoney(offer_.price)) return window_.Hide();
  // Has to come before the payment: the grant adds nothing when its units do not all fit, and its
  // result is not looked at below.
  if (!System::instance->HasRoomFor(offer_.units)) return;
  // Paid first, so that the panels are redrawn for the new balance when the units arrive.
  HardCurrency::instance->SpendHardCurrency(offer_.price);
  (System::instance->*offer_.grant)();
  GameAnalyticsController::LogSpendHard(kAnalyticsSource, offer_.price);
}

AccelerationTimeWindow::AccelerationTimeWindow() {
  const ui::Window window = ui::MakeWindow(object(), {.title = "acceleration_title", .size = {960, 1430}});
  ui::LocalizedText(window.panel, "description", "acceleration_description", {0, -525}, {800, 100});

  Object& gauge = ui::Inset(window.panel, "gauge", {0, -290}, {820, 350});
  ui::Rays(gauge, {-170, -68}, 260);
  ui::Picture(gauge, "stopwatch", "progression/icon_acceleration", {-184, -74}, {180, 180});
  timeText_ = &ui::Text(gauge, "timeText", "", {100, -66}, {340, 130}, ui::kAmount.Sized(96));
  Object& units = ui::Tag(gauge, "timeImages", {0, 92}, {780, 128});
  constexpr float kUnitPitch = 72;
  for (int i = 0; i < System::kMaxUnits; ++i) {
    // Centres the row on the tag: ten units at a pitch of 72 run from -324 to 324.
    const Vec2 at{(static_cast<float>(i) - (System::kMaxUnits - 1) / 2.0f) * kUnitPitch, 0};
    Object& socket = ui::Picture(units, "socket", "progression/unit_empty", at, {78, 106}).object();
    Image& unit = ui::Picture(socket, "unit", "progression/unit", {}, socket.size());
    // A falling fill thus empties the bolt from the top down.
    unit.fillMode = FillMode::FromBottom;
    timeImages_.push_back(&unit);
  }

  Object& offers = ui::Column(window.panel, "offers", {0, 265}, 16);
  for (const AccelerationOffer& offer : kOffers) {
    Object& card = ui::Card(offers, std::string(offer.name), {}, {820, 226});
    // The panel keeps the window's root and close button, not `window` itself, which ends with
    // this constructor.
    accelerationPanels_.push_back(&card.Add<AccelerationPanel>(offer, window));
  }
}

void AccelerationTimeWindow::OnEnable() {
  Listen(System::instance->ChangeCountOfBoosting, [this](int count) {
    ChangeTimeImages(count);
    CheckIsAbleToBuyAcceleration();
  });
  // The signal tells only of changes, so the present state is drawn once on opening.
  ChangeTimeImages(System::instance->countOfBoosting());
  CheckIsAbleToBuyAcceleration();

  TutorialSystem& tutorial = *TutorialSystem::instance;
  TutorialSystem::Complete(tutorial.openAccelerationTutorial, ConstantsValues::openAccelerationTutKey);
  Button& firstUnit = accelerationPanels_.front()->buyBtn;
  // Read after the panels have been checked above, as that check settles whether the button is
  // available. The step is not shown if the free unit could not be bought now.
  if (FirstUnitIsFree() && firstUnit.interactable) {
    tutorial.ShowWindowStep(tutorial.tryAccelerationTutorial, firstUnit.object());
  }
}

void AccelerationTimeWindow::Update() {
  const System& system = *System::instance;
  timeText_->text = TimeConverter::ConvertTimeWithoutHours(static_cast<float>(system.boosterTime()));
  // The last bolt drains as its unit is used.
  const float rest = std::max(1 - static_cast<float>(system.timeForAnim()) / System::kUnitSeconds, 0.0f);
  // With 3 units the bolt at index 2 drains: after 45 of its 90 seconds it is filled to 0.5, and
  // the others stay full. The floor at 0 covers the moment for which a unit still counts beyond
  // its 90 seconds.
  for (int i = 0; i < System::kMaxUnits; ++i) timeImages_[i]->fill = i == system.countOfBoosting() - 1 ? rest : 1;
}

void AccelerationTimeWindow::ChangeTimeImages(int count) {
  for (int i = 0; i < System::kMaxUnits; ++i) {
    Object& unit = timeImages_[i]->object();
    // Tested before SetActive, so that only a bolt that newly appears pops and those already lit
    // keep still.
    if (i < count && !unit.active()) ui::Pop(unit, 0.7f);
    unit.SetActive(i < count);
  }
}

void AccelerationTimeWindow::CheckIsAbleToBuyAcceleration() {
  for (AccelerationPanel* panel : accelerationPanels_) panel->CheckIsEnoughMoneyForBuying();
}

}  // namespace pg
