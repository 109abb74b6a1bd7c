/*
 * Swaps the quick-buy button for a sell zone while a flower is held, and carries out the sale.
 * Pressing a flower fixes its price and starts a delay, after which the zone appears if a finger
 * is still down. A drop on the zone either sells the flower or sends it back, and both ways
 * restore the quick-buy button. The price is carried from press to sale in `flowerPrice_`, so
 * `MakeDeleteBtnActive` has to run for a flower before it is sold.
 */
#include "garden/selling/delete_flower_system.h"

#include "core/constants_values.h"
#include "core/text/big_sum_formatter.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"
#include "garden/board/slot_groups.h"
#include "garden/flower/flower_controller.h"
#include "garden/flower/flower_dragging.h"
#include "garden/hints/delete_tutorial_controller.h"
#include "garden/income/fly_animations.h"
#include "garden/income/soft_currency.h"
#include "garden/market/market_window.h"
#include "garden/tutorial/tutorial_system.h"
#include "progression/boosters/rewind_time_system.h"
#include "progression/level/level_controller.h"
#include "progression/level/level_player_system.h"
#include "progression/level/level_up_reward_controller.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {
namespace {

/// The share of the market price that a sale brings, before and from `kManyBuys` purchases of the level.
constexpr float kShare = 0.3f;
constexpr float kShareAfterManyBuys = 0.1f;
constexpr int kManyBuys = 33;

}  // namespace

DeleteFlowerSystem::DeleteFlowerSystem(Object& quickBuyBtn)
    : quickBuyBtn_(quickBuyBtn),
      deleteBtn_(ui::Picture(*quickBuyBtn.parent(), "deleteBtn", "garden/sell_zone", quickBuyBtn.position).object()) {
  ui::Picture(deleteBtn_, "icon", "garden/icon_sell", {-116, -10}, {112, 112});
  ui::LocalizedText(deleteBtn_, "title", "sell_flower", {58, -38}, {216, 50}, ui::kLight.Sized(36));
  flowerPriceText_ = &ui::Amount(deleteBtn_, "price", "ui/coin", "", {58, 16}, {226, 50}, ui::kLight.Sized(40)).label;
  // It reaches below the picture, as a finger may hold a flower well above the point that is tested.
  deleteBtn_.AddChild("zone", {0, 60}, {420, 360}).Add<Collider>(GardenLayer::kSellZone);
  deleteBtn_.Hide();
}

double DeleteFlowerSystem::CountSellPrice(int level) {
  const MarketWindow& market = *MarketWindow::instance;
  // Levels count from 1 and the list from 0, so `level` must be at least 1. At a market price of
  // 1000, a level bought 32 times sells for about 300, and one bought 33 times for about 100.
  return market.CountCurrentPrice(level) *
         (market.countOfFlowerBuying[level - 1] < kManyBuys ? kShare : kShareAfterManyBuys);
}

void DeleteFlowerSystem::MakeDeleteBtnActive(float delayTime, int level) {
  flowerPrice_ = CountSellPrice(level);
  flowerPriceText_->text = BigSumFormatter::FormatEveryThirdPower(flowerPrice_);
  // A timer left from an earlier press would otherwise show the zone too soon for this one.
  showDeleteBtn_.Stop();
  if (!LevelController::HasOpened(LevelUpRewardController::levelForOpeningMarket)) return;
  // The finger is tested when the delay ends, not when it starts, so a short tap leaves quick buy
  // in place.
  showDeleteBtn_ = After(delayTime, [this] { ShowSellZone(Input::Get().touchCount() > 0); });
}

void DeleteFlowerSystem::MakeQuickBuyBtnActive() {
  // Without this, a timer still running could bring the zone up after the flower has been let go.
  showDeleteBtn_.Stop();
  ShowSellZone(false);
}

void DeleteFlowerSystem::ShowSellZone(bool shown) {
  // Pops just on the change from hidden to shown, so a repeated call does not restart the effect.
  if (shown && !deleteBtn_.active()) ui::Pop(deleteBtn_, 0.1f);
  deleteBtn_.SetActive(shown);
  // Exactly one of the two is active after each call, which is what `CheckActiveBuyBtn` relies on.
  quickBuyBtn_.SetActive(!shown);
}

void DeleteFlowerSystem::OpenDeleteFlowerWindow(FlowerController& flower) {
  if (TutorialSystem::instance->CheckActiveTutorials()) {
    flower.object().Get<FlowerDragging>()->ReturnToStartPosition();
  } else {
    PlaySound(ConstantsValues::deleteWindowSound);
    DeleteCurrentFlower(flower);
  }
  MakeQuickBuyBtnActive();
}

void DeleteFlowerSystem::CheckDeletingFlower() {
  RewindBtnController::instance->CheckExistedFlowerInFlowerPotsForRewindTime();
}

void DeleteFlowerSystem::DeleteCurrentFlower(FlowerController& flower) {
  // The level is read before the flower leaves its storage below; `flower` is not used after that.
  GameAnalyticsController::LogSellFlower(flower.currentLevel);
  PlaySound(ConstantsValues::deleteFlowerSound);
  flower.currentStorage().state.DeleteFlowerFromStorage(flower.object());
  // Passes the proceeds of this sale, not a new balance.
  SoftCurrency::instance->SetTotalSoftCurrencyValue(flowerPrice_);
  CoinsFlyAnimController::instance->ShowSoftCoinAnimationWithoutAddingIncome(deleteBtn_.CanvasPosition() +
                                                                             Vec2{0, -90});
  // Has to follow the removal, or the sold flower would still count as one in the pots.
  CheckDeletingFlower();
  LevelPlayerSystem::InvokeChangeLevelProgress();
  DeleteTutorialController::instance->ResetTutorial();
}

}  // namespace pg
