/*
 * Keeps one button in step with the market, the coin balance and the player's level, and turns a
 * tap into a purchase. The refresh methods form a chain: choosing the level recounts the price,
 * and a new price re-tests whether the button may be pressed. Signals enter that chain at
 * different points, so a change of balance runs just the last step, on the price already stored. A
 * tap makes its own checks and leaves the payment to the market.
 */
#include "garden/market/quick_buy.h"

#include "core/constants_values.h"
#include "core/text/big_sum_formatter.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"
#include "garden/board/slot_groups.h"
#include "garden/flower/flowers_prefab_and_sprites.h"
#include "garden/income/soft_currency.h"
#include "garden/market/market_window.h"
#include "garden/opening_mechanic_logic.h"
#include "garden/scene/garden_popups.h"
#include "garden/tutorial/tutorial_system.h"
#include "progression/level/level_controller.h"
#include "progression/level/level_up_reward_controller.h"

namespace pg {

QuickBuy::QuickBuy(Object& parent, Vec2 at)
    : quickBuyBtn(ui::Picture(parent, "quickBuyBtn", "ui/button", at, {400, 180}).object().Add<Button>()) {
  Object& button = quickBuyBtn.object();
  ui::Picture(button, "backing", "garden/market_backing", {-118, -10}, {122, 120});
  flowerImage_ = &ui::Picture(button, "flowerImage", {}, {-118, -14}, {116, 116});
  currentLevelText_ = &ui::Text(button, "currentLevelText", "", {58, -42}, {216, 50}, ui::kLight.Sized(34));
  currentPriceText_ = &ui::Amount(button, "price", "ui/coin", "", {60, 16}, {222, 44}, ui::kLight.Sized(38)).label;
  quickBuyBtn.clicked.Connect(this, &QuickBuy::BuyFlower);
}

void QuickBuy::OnStart() {
  MarketWindow::ChangeQuickBuyPrice.Connect(this, &QuickBuy::SetPriceAndCheckEnoughMoney);
  SoftCurrency::ChangeSoftCurrency.Connect(this, &QuickBuy::UpdateBtnStatus);
  SetCurrentFlowerForSellingInfo();
}

void QuickBuy::SetCurrentFlowerForSellingInfo() {
  // The level has to be set first, as the price step below reads it.
  currentLevel = MarketWindow::MaxLevelForCoins();
  ui::SetKey(*currentLevelText_, "quick_buy_level", {std::to_string(currentLevel)});
  flowerImage_->sprite = FlowersPrefabAndSprites::FlowerSprite(currentLevel);
  SetPriceAndCheckEnoughMoney();
}

void QuickBuy::SetPriceAndCheckEnoughMoney() {
  currentPrice = MarketWindow::instance->CountCurrentPrice(currentLevel);
  currentPriceText_->text = BigSumFormatter::FormatEveryThirdPower(currentPrice);
  UpdateBtnStatus();
}

void QuickBuy::UpdateBtnStatus() {
  // Works from the stored price, which is 0 until the level has been set once; any balance from 0
  // up passes until then.
  const bool open = LevelController::HasOpened(LevelUpRewardController::levelForOpeningMarket);
  OpeningMechanicLogic::BlockUnblockMechanicByParameter(
      open && currentPrice <= SoftCurrency::instance->TotalSoftCurrencyValue(), quickBuyBtn.object());
  // The price that the player is saving for stays easy to read.
  if (open) currentPriceText_->object().parent()->alpha = 1;
}

void QuickBuy::BuyFlower() {
  if (TutorialSystem::instance->CheckAccelerationRewindActiveTutorial()) return;
  PlaySound(ConstantsValues::buttonClickSound);
  // Space is tested before coins, so a player who lacks both is told about the space.
  if (!FlowerbedsController::instance->CheckFreeFlowerbeds()) return ShowNoSpacePopup();
  // An exact balance is enough: with a price of 80 and 80 coins the button is enabled, and this
  // test lets the purchase through.
  if (SoftCurrency::instance->TotalSoftCurrencyValue() < currentPrice) return;
  // `currentPrice` is not touched here; the handler connected in `OnStart` brings in the new one.
  MarketWindow::instance->BuyWithCoins(currentLevel);
  ui::Pop(flowerImage_->object());
  CheckBuyTutorial();
}

void QuickBuy::CheckBuyTutorial() {
  TutorialSystem& tutorial = *TutorialSystem::instance;
  if (TutorialSystem::Complete(tutorial.buyFlowerTutorial, ConstantsValues::buyFlowerTutKey))
    tutorial.CheckIfOpenBoxesTutorialCompleted();
}

}  // namespace pg
