#pragma once

#include "engine/engine.h"

namespace pg {

/// What each level opens, and what it pays.
struct LevelUpRewardController {
  static constexpr int levelForOpeningMarket = 2;
  static constexpr int levelForOpeningWOF = 3;
  static constexpr int levelForOpeningAcceleration = 4;
  static constexpr int levelForOpeningQuests = 5;
  static constexpr int levelForOpeningRewindTime = 7;
  static constexpr int levelForOpeningDelivery = 20;

  /// The length of the gift cycle, whose last level pays crystals, and the place of the player's level in it, from 1.
  static int MaxCountForHugeReward();
  static int CountForHugeReward();
  static bool CheckHugeGiftProgress();
  static int RewardForLevelUpHardCurrency();
  static double CountAndReturnSoftReward();
  /// What a level-up to `level` will pay, to be shown ahead.
  static bool CheckHugeGiftProgress(int level);
  static int RewardForLevelUpHardCurrency(int level);
  static double CountAndReturnSoftReward(int level);

  static bool CheckIfCurrentLevelOpenFlowerbed();
  static bool CheckIfCurrentLevelOpenFlowerpot();
  /// The level that opens one more than the given number; 0 when there is none.
  static int ReturnLevelForOpeningFlowerbed(int countOfOpenedFlowerbeds);
  static int ReturnLevelForOpeningFlowerpot(int countOfOpenedFlowerpots);
  /// How many slots the levels up to `level` open.
  static int CountFlowerbedsAtLevel(int level);
  static int CountFlowerpotsAtLevel(int level);

  /// The picture of the feature that the player's level has just opened, if any.
  static Sprite CheckOpeningNewMechanicAndReturnSprite();
};

}  // namespace pg
