/*
 * Runs the three buy buttons of an event: one for its currency, one for a video and one for
 * crystals. A new top level reloads the levels and prices on offer, while a change of balance only
 * updates whether the currency button can be afforded. Each purchase first checks for a free bed,
 * then takes its payment or plays its video, and ends in Deliver, which spawns the item and
 * reports it. The buttons keep their own state of level, affordability and cooldown, and derive
 * their look and whether they take taps from it.
 */
#include "events/economy/buy_fruit_panel.h"

#include "core/saver.h"
#include "core/text/big_sum_formatter.h"
#include "core/text/time_converter.h"
#include "events/event_art.h"
#include "garden/income/hard_currency.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg::CommonEventLogic {
namespace {

constexpr Vec2 kButtonSize{280, 196};
constexpr Vec2 kPriceAt{0, 42};
constexpr Vec2 kPriceSize{250, 56};
constexpr float kSocketScale = 0.98f;
constexpr float kBlockedAlpha = 0.5f;
constexpr float kNoSpaceSeconds = 3;

BuyFruitButton& AddButton(Object& parent, std::string name, int place, const EventRules& rules, ui::Tone tone,
                          const ui::Art& payment) {
  // Places -1, 0 and 1 stand 280 + 6 apart, so x is -286, 0 or 286.
  const Vec2 at{place * (kButtonSize.x + 6), 0};
  // It shows through a faded button, in place of the wood.
  ui::Picture(parent, "socket", ui::Toned("ui/button", ui::Tone::Grey), at, kButtonSize * kSocketScale);
  return parent.AddChild(std::move(name), at, kButtonSize).Add<BuyFruitButton>(rules, tone, payment);
}

}  // namespace

// Members are initialised in the order the class declares them, so fruitPanel_ has to stay ahead
// of the picture, tag and amounts that are built inside it. The price and the cooldown share one
// spot, and Refresh shows one of them at a time.
BuyFruitButton::BuyFruitButton(const EventRules& rules, ui::Tone tone, const ui::Art& payment)
    : rules_(rules),
      fruitPanel_(object().AddChild("fruitPanel")),
      blockPanel_(object().AddChild("blockPanel")),
      fruitImage_(ui::Picture(fruitPanel_, "fruitImage", {}, {-30, -54}, {136, 136})),
      levelText_(AddLevelTag(fruitPanel_, {78, -34})),
      price_(ui::Amount(fruitPanel_, "price", payment, "", kPriceAt, kPriceSize, ui::kLight.Sized(38))),
      cooldown_(ui::Amount(fruitPanel_, "cooldownPanel", "ui/clock", "", kPriceAt, kPriceSize, ui::kLight.Sized(38))) {
  object().Add<Image>(ui::Toned("ui/button", tone));
  // Sets a green item off from a green button.
  ui::Picture(fruitPanel_, "glow", "ui/glow", {-30, -36}, {150, 150}).object().SetSiblingIndex(0);
  ui::Picture(blockPanel_, "lock", "ui/lock", {0, -46}, {80, 80});
}

void BuyFruitButton::SetBuyFruitData(int level, std::string price) {
  level_ = std::clamp(level, 0, Event::kMaxLevel);
  // At level 0 the old picture stays, unseen, because Refresh hides the panel that holds it.
  if (level_ > 0) fruitImage_.sprite = rules_.ItemPicture(level_);
  levelText_.text = std::to_string(level_);
  price_.label.text = std::move(price);
  Refresh();
}

void BuyFruitButton::ExplainLock(std::span<const int> levelsOnOffer) {
  // Row 0 of the column belongs to top level 1, hence the 1 added below: for {0, 0, 0, 1} the
  // first offer is at index 3 and the text says 4. Each call adds another text, so one call per
  // button is enough.
  const auto firstOffer = std::ranges::find_if(levelsOnOffer, [](int level) { return level > 0; });
  ui::LocalizedText(blockPanel_, "opensAt", "market_flower_level", {0, 34}, kPriceSize, ui::kLight.Sized(36),
                    {std::to_string(firstOffer - levelsOnOffer.begin() + 1)});
}

void BuyFruitButton::SetAffordable(bool affordable) {
  affordable_ = affordable;
  Refresh();
}

void BuyFruitButton::SetCooldown(float secondsLeft) {
  // Zero and below both mean that the cooldown is over, so callers may pass a time that has
  // overshot.
  coolingDown_ = secondsLeft > 0;
  cooldown_.label.text = TimeConverter::ConvertTimeWithoutHours(secondsLeft);
  Refresh();
}

// Every setter ends here, so the look cannot depend on the order in which they are called. Any
// reason to refuse a tap turns the button grey, but only a lack of money fades it.
void BuyFruitButton::Refresh() {
  interactable = available();
  object().alpha = affordable_ ? 1 : kBlockedAlpha;
  object().Get<Image>()->grayscale = !available();
  fruitPanel_.SetActive(level_ > 0);
  blockPanel_.SetActive(level_ == 0);
  price_.object().SetActive(!coolingDown_);
  cooldown_.object().SetActive(coolingDown_);
}

// The buttons are declared before event_ and so are built first, which is why they take the rules
// from the parameter and not from the member.
BuyFruitPanel::BuyFruitPanel(Event& event, EventBoard& board, CurrencyController& currency, EventTutorial& tutorial)
    : buyNutsBtn(AddButton(object(), "buyNutsBtn", -1, event.rules, ui::Tone::Green, event.rules.Picture("currency"))),
      buyADSBtn(AddButton(object(), "buyADSBtn", 0, event.rules, ui::Tone::Blue, "ui/video")),
      buyCrystalBtn(AddButton(object(), "buyCrystalBtn", 1, event.rules, ui::Tone::Purple, "ui/crystal")),
      event_(event),
      board_(board),
      currency_(currency),
      tutorial_(tutorial) {
  buyCrystalBtn.ExplainLock(event.table().maxLevelBoughtByCrystals);
  buyNutsBtn.clicked.Connect(this, &BuyFruitPanel::BuyFruitByNut);
  buyADSBtn.clicked.Connect(this, &BuyFruitPanel::BuyFruitByAds);
  buyCrystalBtn.clicked.Connect(this, &BuyFruitPanel::BuyFruitByCrystal);
  event.ChangeTopLevel.Connect(this, &BuyFruitPanel::LoadFruitLevelsToBuy);
  currency.ChangeCurrency.Connect(this, &BuyFruitPanel::UpdateBtnStatus);
}

void BuyFruitPanel::OnStart() {
  CountTimeToNextAdsTry();
  LoadFruitLevelsToBuy();
}

// Counted from the stored time of the last video, so that all time counts towards the cooldown however it passed: in
// sight, away from the scene or the game, or by the clock moving.
void BuyFruitPanel::CountTimeToNextAdsTry() {
  // A video 50 seconds ago leaves 120 - 50 = 70. With no stored date the timer is 0 and the video
  // is on offer at once.
  const auto lastVideo = Saver::GetPastDate(event_.rules.progress.lastBuyByAds);
  adsTimer_ = lastVideo ? kVideoCooldownSeconds - static_cast<float>(SecondsSince(*lastVideo)) : 0;
  buyADSBtn.SetCooldown(adsTimer_);
}

void BuyFruitPanel::Update() {
  // The call that takes the timer to 0 or below still reaches SetCooldown, which brings the price
  // back. After that, nothing is read from the store until the next video.
  if (adsTimer_ > 0) CountTimeToNextAdsTry();
}

void BuyFruitPanel::LoadFruitLevelsToBuy() {
  const StatsHolder& table = event_.table();
  // Top levels count from 1 and rows from 0, so a top level below 1 would read outside the table.
  const int row = event_.topLevel() - 1;
  buyNutsBtn.SetBuyFruitData(event_.LevelBoughtByCoins(), BigSumFormatter::FormatEveryThirdPower(ReturnNutPrice()));
  buyADSBtn.SetBuyFruitData(table.maxLevelBoughtByAds[row], Localized("free"));
  buyCrystalBtn.SetBuyFruitData(table.maxLevelBoughtByCrystals[row], std::to_string(kCrystalPrice));
  UpdateBtnStatus();
}

bool BuyFruitPanel::CheckFreeGardenbeds() const {
  if (board_.HasFreeBed()) return true;
  SpawnPopup::instance->SpawnPopupWithText("popup_not_enough_space", kNoSpaceSeconds);
  return false;
}

void BuyFruitPanel::BuyFruitByNut() {
  // SpendCurrency makes no check of its own, so the balance has to be compared here. The bed comes
  // first, so that a full board is explained before anything is paid.
  if (!CheckFreeGardenbeds() || !CanAfford()) return;
  currency_.SpendCurrency(ReturnNutPrice());
  tutorial_.CompleteBuyTutorial();
  // Spending emits ChangeCurrency, which updates only the button's affordability, so its level is
  // still the one that was paid for.
  Deliver(buyNutsBtn.level(), "soft");
}

void BuyFruitPanel::BuyFruitByAds() {
  // Checked before the video, so that nobody watches one with no bed to put the item in.
  if (!CheckFreeGardenbeds()) return;
  PlayRewardedVideo(this, {.reward = [this] { BuyingFruitReward(); },
                           .button = &buyADSBtn,
                           .buttonComesBack = [button = Handle(buyADSBtn)] { return button && button->available(); }});
}

void BuyFruitPanel::BuyingFruitReward() {
  Deliver(buyADSBtn.level(), "reward");
  // The date must be stored before the count, which reads it back from the store to start the
  // cooldown.
  Saver::SetOfflineIncomeData(event_.rules.progress.lastBuyByAds, DateTime::Now());
  CountTimeToNextAdsTry();
}

void BuyFruitPanel::BuyFruitByCrystal() {
  // A true answer from the market check ends the purchase before any crystals are spent.
  if (!CheckFreeGardenbeds() || UIManagerSystem::instance->OpenMarketWindowWhenNotEnoughMoney(kCrystalPrice)) return;
  HardCurrency::instance->SpendHardCurrency(kCrystalPrice);
  Deliver(buyCrystalBtn.level(), "hard");
}

void BuyFruitPanel::Deliver(int level, std::string_view buyingType) {
  board_.SpawnObjectAfterBuying(level);
  GameAnalyticsController::BuyFruit(event_.rules.name, event_.schedule.eventCount(), level, buyingType,
                                    event_.schedule.CountTimeFromStartToNow());
}

}  // namespace pg::CommonEventLogic
