#pragma once

namespace pg::FlowerDelivery {

/// What one win pays.
struct Reward {
  int crystals = 0;
  int dollars = 0;
  int flowerCount = 0;
  int flowerLevel = 0;
};

/// Pays won levels straight into the stores of the garden.
namespace RewardLevelController {

/// `isCompleted` tells whether the level had been won before.
Reward RewardFor(int level, int starCount, bool isCompleted);
void SetLevelReward(int level, int starCount, bool isCompleted);
/// One above what coins can buy at the player's level.
int GetRewardFlowerLevel();

}  // namespace RewardLevelController

}  // namespace pg::FlowerDelivery
