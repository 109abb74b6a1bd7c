#pragma once

#include <string>
#include <vector>

#include "core/game_limits.h"
#include "platform/date_time.h"
#include "platform/nrbf/dictionary.h"

// The contents of the record files. Members stand in stored order under their stored names; an empty array is an
// absent one, and level 0 is an empty slot.

namespace pg {

/// The garden board. A record from an older version has only 15 beds.
struct FlowerStorageSaver {
  std::vector<bool> flowerbedsOpened;
  std::vector<bool> flowerbedsIsBusy;
  std::vector<int> flowerbedsFlowerLevel;
  /// The bed holds a closed box of its level.
  std::vector<bool> isBoxes;
  std::vector<bool> flowerPotsOpened;
  std::vector<bool> flowerPotsIsBusy;
  std::vector<int> flowerPotsFlowerLevel;
  bool operator==(const FlowerStorageSaver&) const = default;
};

/// Market purchases by flower level - 1. A record from an older version has fewer than 160.
struct FlowerPriceSaver {
  std::vector<int> flowerCountOfBuying;
  bool operator==(const FlowerPriceSaver&) const = default;
};

/// The levels of the boxes waiting to drop.
struct FlowerQueueSaver {
  std::vector<int> flowerQueue;
  bool operator==(const FlowerQueueSaver&) const = default;
};

struct DailyQuest {
  /// A localization key.
  std::string description;
  double currentValue = 0;
  double maxValue = 0;
  double reward = 0;
  bool completed = false;
  /// The reward was claimed.
  bool finished = false;
  bool isSoftCurrency = false;
  bool operator==(const DailyQuest&) const = default;
};

struct Achievement {
  /// The flower level that is counted; 0 for reaching a player level.
  int name = 0;
  /// A localization key; empty for a flower achievement.
  std::string description;
  bool completed = false;
  /// The reward was claimed.
  bool isFinished = false;
  int currentAchValue = 0;
  int maxAchValue = 0;
  bool isCompletedLine = false;
  double achReward = 0;
  bool operator==(const Achievement&) const = default;
};

using DailyQuestDictionary = Dictionary<DailyQuest>;
using AchievementDictionary = Dictionary<Achievement>;
using RewardSpinList = std::vector<DateTime>;

/// The delivery progress by level - 1.
struct DeliveryLevel {
  std::vector<bool> openLevels;
  std::vector<bool> completedLevels;
  std::vector<int> stars;
  bool operator==(const DeliveryLevel&) const = default;
};

/// Item levels by row and column.
using BedGrid = std::vector<std::vector<int>>;

struct FruitProgress {
  int fruitPotLevel = 0;
  BedGrid fruitBedLevels;
  bool operator==(const FruitProgress&) const = default;
};

struct CactusSaver {
  std::vector<int> potLevel;
  std::vector<int> bedLevels;
  /// A timed merge runs on the bed, since its `startTime`.
  std::vector<bool> isTimer;
  std::vector<DateTime> startTime;
  /// Empty in records from before pots could be locked.
  std::vector<bool> openPot;
  bool operator==(const CactusSaver&) const = default;
};

struct MushroomProgress {
  std::vector<int> potLevel;
  std::vector<bool> openPotLevel;
  BedGrid bedLevels;
  bool operator==(const MushroomProgress&) const = default;
};

struct VegetableSaver {
  std::vector<int> potLevel;
  std::vector<bool> openPot;
  std::vector<int> bedLevels;
  std::vector<bool> isTimer;
  std::vector<DateTime> startTime;
  bool operator==(const VegetableSaver&) const = default;
};

// Whether every array has its length and every number its range, so that the owner can use the record unchecked.
bool IsValid(const FlowerStorageSaver& record);
bool IsValid(const FlowerPriceSaver& record);
bool IsValid(const FlowerQueueSaver& record);
bool IsValid(const DailyQuestDictionary& quests);
bool IsValid(const AchievementDictionary& achievements);
inline bool IsValid(const RewardSpinList&) { return true; }
bool IsValid(const DeliveryLevel& record);
bool IsValid(const FruitProgress& record);
bool IsValid(const CactusSaver& record);
bool IsValid(const MushroomProgress& record);
bool IsValid(const VegetableSaver& record);

}  // namespace pg
