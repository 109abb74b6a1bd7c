/*
 * Keeps the highest flower level and runs everything that a new one brings. A merge signal above
 * the stored level saves the new level, opens garden places, pays a reward, updates badges,
 * achievements and the market, and ends with analytics and perhaps a cloud save. Those steps take
 * the level from the store and not only from the argument, so it is saved ahead of them. ResetData
 * sets a level directly, with no reward or level report. The free functions give other code the
 * balance table, the base income and the reset count.
 */
#include "progression/level/level_controller.h"

#include "core/cloud/save_manager.h"
#include "core/constants_values.h"
#include "core/player_level.h"
#include "core/saver.h"
#include "core/tables/stats_game_data.h"
#include "frame/audio_manager.h"
#include "frame/loading/load_scene_system.h"
#include "garden/board/open_flower_storage.h"
#include "garden/income/hard_currency.h"
#include "garden/income/soft_currency.h"
#include "garden/market/market_window.h"
#include "garden/market/quick_buy.h"
#include "garden/merge_scene_controller.h"
#include "garden/opening_mechanic_logic.h"
#include "progression/level/badges_system.h"
#include "progression/level/level_up_reward_controller.h"
#include "progression/quests/achievement_system.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {
namespace {

constexpr int kFirstCloudLevel = 3;

// A level pays one or the other: crystals when the huge gift is due, otherwise coins.
void PayReward() {
  if (LevelUpRewardController::CheckHugeGiftProgress()) {
    HardCurrency::SetHardCurrencyValue(LevelUpRewardController::RewardForLevelUpHardCurrency());
    return;
  }
  const double coins = LevelUpRewardController::CountAndReturnSoftReward();
  SoftCurrency::instance->SetTotalSoftCurrencyValue(coins);
  AnalyticsHelper::AddIncome(IncomeSource::LevelUpReward, coins);
}

void RestockMarket() {
  MarketWindow::instance->MakeBuyBtnsInteractableByMaxFlowerLevel();
  QuickBuy::instance->SetCurrentFlowerForSellingInfo();
}

void ReportLevelUp(int level) {
  GameAnalyticsController::LogTrackingEvent(level);
  GameAnalyticsController::LogLevelUp();
  // The first run through the garden is attempt 1. Reaching level 5 reports level 4 as complete
  // and level 5 as started.
  const int attempt = ResetCount() + 1;
  GameAnalyticsController::ReportLevel(LevelReport::Complete, level - 1, attempt, "Flower");
  GameAnalyticsController::ReportLevel(LevelReport::Start, level, attempt, "Flower");
  // Cleared last, so the reward that PayReward booked just before still belongs to the level being
  // closed.
  AnalyticsHelper::ClearData();
}

}  // namespace

const FlowerStatsHolder& FlowerStats() { return StatsGameData::instance->CurrentFlowerStats(); }

// The payout divided by the wait between payouts: 6 coins every 3 seconds make 2 a second. Levels
// start at 1 and the tables at 0, so a level of 0 would read before the array.
double BaseIncomePerSecond(int level) {
  return FlowerStats().performance[level - 1] / FlowerStats().frequency[level - 1];
}

int ResetCount() {
  // A negative stored value counts as no reset. The upper limit is one below the largest int, so
  // that adding 1 for the attempt number can't overflow.
  return std::clamp(Saver::GetData(ConstantsValues::resetCountValueKey), 0, std::numeric_limits<int>::max() - 1);
}

int LevelController::HighestFlowerLevel() { return PlayerLevel(); }

void LevelController::SetHighestFlowerLevel(int level) {
  Saver::SetData(ConstantsValues::highestFlowerLevelKey, level);
}

// The table may hold a fraction, which is the chance of one level more: 4.3 gives 4, and 5 in
// about three cases of ten. The clamp keeps the result a valid level.
int LevelController::CountAndChooseLevel() {
  const float level = FlowerStats().levelsOfDroppedFlower[HighestFlowerLevel() - 1];
  const float whole = std::trunc(level);
  return std::clamp(static_cast<int>(whole) + Random::Game().Chance(level - whole), 1, Limits::kFlowerLevels);
}

// Writing it back makes the key exist from the first run on.
void LevelController::OnCreate() { SetHighestFlowerLevel(HighestFlowerLevel()); }

void LevelController::OnEnable() { Listen(ChangeHighestLevel, &LevelController::ChangeHighestFlowerLevel); }

void LevelController::ChangeHighestFlowerLevel(int mergeLevel) {
  // An equal or lower merge changes nothing, so each level is rewarded once on the way up.
  if (mergeLevel <= HighestFlowerLevel()) return;
  PlaySound(ConstantsValues::levelUpSound);
  // Must precede the steps below: the badge count, for one, is worked out from the stored level.
  SetHighestFlowerLevel(mergeLevel);
  OpenFlowerStorage::instance->OpenNewFlowerbedsAndFlowerPots();
  object().Get<LoadScene>()->LoadMergeScene();
  PayReward();
  BadgesSystem::instance->CheckGettingBadges();
  AchievementSystem::instance->CheckGettingLevelCompleteAchievement(mergeLevel);
  RestockMarket();
  OpeningMechanicLogic::instance->OpenNewMechanic();
  ReportLevelUp(mergeLevel);
  // Comes last so that the reward, badges and achievements of this level are already in the local
  // save. Level 2 is not sent.
  if (mergeLevel >= kFirstCloudLevel) SaveManager::SaveDataToCloud();
}

void LevelController::ResetData(int level) {
  SetHighestFlowerLevel(level);
  object().Get<LoadScene>()->mergeWindow.Get<MergeSceneController>()->PrepareFor(level + 1);
  RestockMarket();
  AnalyticsHelper::ClearData();
}

}  // namespace pg
