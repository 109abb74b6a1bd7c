/*
 * Works out what a won level pays and books it into the flower queue and the two currencies.
 * RewardFor only computes, while SetLevelReward calls it and stores the result. The caller must
 * find out whether the level was won before it records the new win.
 */
#include "delivery/data/rewards.h"

#include <algorithm>

#include "core/save_load_manager.h"
#include "delivery/data/level_loader.h"
#include "delivery/upgrades/dollars.h"
#include "garden/income/hard_currency.h"
#include "progression/level/level_controller.h"

namespace pg::FlowerDelivery {
namespace {

void QueueFlowers(int count, int level) {
  std::vector<int> queue = SaveLoadManager::LoadFlowerQueueData();
  // The count is raised to 0 first, since a negative one would turn into a huge unsigned length.
  queue.insert(queue.end(), std::max(count, 0), level);
  SaveLoadManager::SaveFlowerQueue(queue);
}

}  // namespace

Reward RewardLevelController::RewardFor(int level, int starCount, bool isCompleted) {
  // The star count must be at least 1, as it picks the dollar entry at starCount - 1.
  const LevelReward::Row& row = LevelLoader::instance->levelReward.Of(level);
  return {.crystals = isCompleted ? 0 : row.hardRewardFirstCompletion,
          .dollars = row.dollarReward[starCount - 1],
          .flowerCount = starCount == kStarCount ? row.countOfFlowers : 0,
          .flowerLevel = GetRewardFlowerLevel()};
}

void RewardLevelController::SetLevelReward(int level, int starCount, bool isCompleted) {
  const Reward reward = RewardFor(level, starCount, isCompleted);
  if (!isCompleted) HardCurrency::SetHardCurrencyValue(reward.crystals);
  if (starCount == kStarCount) QueueFlowers(reward.flowerCount, reward.flowerLevel);
  DollarCurrencyController::AddIncomeToDollarCurrency(reward.dollars);
}

int RewardLevelController::GetRewardFlowerLevel() {
  const int playerLevel = LevelController::HighestFlowerLevel();
  if (playerLevel == Limits::kFlowerLevels) return playerLevel;
  // At player level 5 the entry at index 4 is read; if it holds 3, the flower is of level 4. The
  // cap keeps the added one within the flower levels.
  return std::min(FlowerStats().maxFlowerLevelBoughtByCoins[playerLevel - 1] + 1, Limits::kFlowerLevels);
}

}  // namespace pg::FlowerDelivery
