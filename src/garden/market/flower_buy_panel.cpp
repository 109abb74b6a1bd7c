/*
 * Builds the market window and its rows, and handles buying from a row. MarketWindow gives each
 * row a level and a way to pay through Offer, and the row paints itself from that and follows the
 * price and coin signals. A coin purchase is passed on to MarketWindow, which owns the prices,
 * while a crystal purchase is carried out here. The window creates the rows once and scrolls to a
 * fitting one each time it is enabled.
 */
#include "garden/market/flower_buy_panel.h"

#include "core/text/big_sum_formatter.h"
#include "frame/kit/kit.h"
#include "frame/windows/ui_manager_system.h"
#include "garden/board/slot_groups.h"
#include "garden/boxes/spawn_flowers_box.h"
#include "garden/flower/flowers_prefab_and_sprites.h"
#include "garden/income/hard_currency.h"
#include "garden/income/produce_income.h"
#include "garden/income/soft_currency.h"
#include "garden/market/market_window.h"
#include "garden/scene/garden_popups.h"
#include "progression/level/level_controller.h"
#include "progression/quests/achievement_system.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {
namespace {

constexpr Vec2 kRowSize{850, 206};
constexpr float kRowSpacing = 10;
constexpr Color kSilhouette{0.12f, 0.07f, 0.04f, 0.4f};

Image& AddFlowerPicture(Object& row) {
  constexpr Vec2 kAt{-318, -4};
  ui::Picture(row, "backing", "garden/market_backing", kAt);
  return ui::Picture(row, "flowerImage", {}, kAt + Vec2{0, -6}, {164, 164});
}

}  // namespace

FlowerBuyPanel::FlowerBuyPanel(Object& marketWindow)
    : marketWindow_(marketWindow),
      card_(*object().Get<Image>()),
      flowerImage_(AddFlowerPicture(object())),
      description_(ui::Text(object(), "description", "", {-52, -42}, {326, 60}, ui::kHeading.Sized(44).Left())),
      earningsPerSec_(ui::Text(object(), "earningsPerSec", "", {-24, 32}, {272, 76}, ui::kNote.Left())),
      buyBtn_(ui::PriceButton(object(), "buyBtn", "ui/coin", "", {262, 0}, {290, 130})) {
  ui::Picture(object(), "coin", "ui/coin", {-192, 32}, {48, 48});
  buyBtn_.clicked.Connect(this, &FlowerBuyPanel::BuyFlower);
}

// Only stores the offer while the row is not running, since OnEnable paints it later. A running
// row is repainted at once.
void FlowerBuyPanel::Offer(int level, Sale sale, int hardPrice) {
  idPanel_ = level;
  sale_ = sale;
  hardPrice_ = hardPrice;
  object().name = fmt::format("level{}", level);
  if (running()) ShowFlower();
}

void FlowerBuyPanel::OnEnable() {
  ShowFlower();
  // A coin purchase raises one price and a discount changes them all; this handler also tests
  // again whether the coins suffice.
  Listen(MarketWindow::ChangeQuickBuyPrice, &FlowerBuyPanel::SetFlowerPrice);
  Listen(SoftCurrency::ChangeSoftCurrency, &FlowerBuyPanel::CheckIfSoftCurrencyEnoughToBuy);
}

void FlowerBuyPanel::ShowFlower() {
  // Levels on sale are shown in full even if never reached. A locked one stays a silhouette until
  // the player's highest flower level gets to it.
  const bool known = sale_ != Sale::None || idPanel_ <= LevelController::HighestFlowerLevel();
  // The row of the highest level sold for coins gets a card of its own.
  card_.sprite = ui::CardSprite(idPanel_ == MarketWindow::MaxLevelForCoins());
  flowerImage_.sprite = FlowersPrefabAndSprites::FlowerSprite(idPanel_);
  flowerImage_.color = known ? Color() : kSilhouette;
  ui::SetKey(description_, "market_flower_level", {std::to_string(idPanel_)});
  ui::SetKey(earningsPerSec_, "flower_earning_sec",
             {BigSumFormatter::FormatEveryThirdPower(BaseIncomePerSecond(idPanel_))});
  buyBtn_.icon.sprite = LoadSprite(sale_ == Sale::Coins      ? "ui/coin"
                                   : sale_ == Sale::Crystals ? "ui/crystal"
                                                             : "ui/lock");
  buyBtn_.skin.activeSpriteBtn = ui::Toned("ui/button", sale_ == Sale::Crystals ? ui::Tone::Blue : ui::Tone::Green);
  SetFlowerPrice();
}

// Coin prices are asked for anew each time, as they depend on purchases and discount. The crystal
// price is the fixed one from the offer.
void FlowerBuyPanel::SetFlowerPrice() {
  switch (sale_) {
    case Sale::Coins:
      buyBtn_.label.text = BigSumFormatter::FormatEveryThirdPower(MarketWindow::instance->CountCurrentPrice(idPanel_));
      break;
    case Sale::Crystals: buyBtn_.label.text = std::to_string(hardPrice_); break;
    case Sale::None: buyBtn_.label.text = "?"; break;
  }
  CheckIfSoftCurrencyEnoughToBuy();
}

void FlowerBuyPanel::CheckIfSoftCurrencyEnoughToBuy() {
  // Crystal rows are judged by the crystal balance, even when a coin signal brought the call.
  if (sale_ == Sale::Crystals) {
    buyBtn_.SetAvailable(HardCurrency::TotalHardCurrencyValue() >= hardPrice_);
    // Without the crystals a tap leads to the shop.
    buyBtn_.interactable = true;
    return;
  }
  // A locked row stops at the first test and is never available.
  buyBtn_.SetAvailable(sale_ == Sale::Coins && SoftCurrency::instance->TotalSoftCurrencyValue() >=
                                                   MarketWindow::instance->CountCurrentPrice(idPanel_));
}

void FlowerBuyPanel::BuyFlower() {
  // Room is checked before anything is paid, so a full garden costs the player nothing.
  if (!FlowerbedsController::instance->CheckFreeFlowerbeds()) return ShowNoSpacePopup();
  if (sale_ == Sale::Crystals) return BuyWithCrystals();
  MarketWindow& market = *MarketWindow::instance;
  // The balance is compared again at the tap, because spending does not test it. Locked rows end
  // here too.
  if (sale_ != Sale::Coins || SoftCurrency::instance->TotalSoftCurrencyValue() < market.CountCurrentPrice(idPanel_))
    return;
  market.BuyWithCoins(idPanel_);
  ui::Pop(flowerImage_.object());
}

void FlowerBuyPanel::BuyWithCrystals() {
  // When crystals are short, the market hides to make way for the shop and nothing is spent.
  if (UIManagerSystem::instance->OpenMarketWindowWhenNotEnoughMoney(hardPrice_)) return marketWindow_.Hide();
  HardCurrency::instance->SpendHardCurrency(hardPrice_);
  GameAnalyticsController::LogSpendHard("buyFlower", hardPrice_);
  SpawnFlowersBox::instance->SpawnFlowerBox(idPanel_);
  // Spending crystals emits no signal that the rows listen to, unlike spending coins, so each row
  // is refreshed by hand.
  for (FlowerBuyPanel* row : MarketWindow::instance->flowerBuyPanel) row->CheckIfSoftCurrencyEnoughToBuy();
  AchievementSystem::instance->CheckSpawnFlowerLevelForAchievement(idPanel_);
  ui::Pop(flowerImage_.object());
}

// MarketWindow must exist before this runs, because the rows are registered with its instance.
MarketWindowController::MarketWindowController() {
  const ui::Window window = ui::MakeWindow(
      object(),
      {.title = "market_title", .size = {1000, 1520}, .at = {0, 60}, .tone = ui::Tone::Green, .interstitial = true});
  list_ = &ui::List(window.panel, "rows", {0, 44}, {884, 1300}, kRowSpacing);
  ui::Picture(window.panel, "awning", "garden/market_awning", {0, -672});
  ui::Sparkles(window.panel, {0, -690}, {900, 120});
  for (int i = 0; i < MarketWindow::kRows; ++i) {
    Object& row = ui::Card(list_->content(), "row", {}, kRowSize);
    // The order of registration matters: MarketWindow deals out rising levels along this list, so
    // the first row holds the lowest level.
    MarketWindow::instance->flowerBuyPanel.push_back(&row.Add<FlowerBuyPanel>(object()));
  }
}

void MarketWindowController::SetSuitableFlowerForBuying() {
  Log(fmt::format("{} maxFlowerLevelForBuying", MarketWindow::MaxLevelForCoins()));
  // Leaves one row above the best coin flower. If that is level 12 and the first row holds 8, the
  // result is 3, the row of level 11, and the list scrolls by 3 * 216 = 648. A best level at or
  // near the first row would give -1 or 0, and the list stays at its top. The list of rows must
  // not be empty.
  const int topRow = MarketWindow::MaxLevelForCoins() - 1 - MarketWindow::instance->flowerBuyPanel.front()->idPanel();
  list_->ScrollTo(static_cast<float>(std::max(topRow, 0)) * (kRowSize.y + kRowSpacing));
}

}  // namespace pg
