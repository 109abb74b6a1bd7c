#pragma once

#include "core/records/records.h"

namespace pg {

/// The whole progress of every mode as the cloud keeps it. The members stand in stored order under their stored names.
struct TotalCloudSaver {
  /// The ticks of the local time of the save; 0 in a record that was never filled.
  int64_t valueOfCloudSavings = 0;

  // Main mode
  AchievementDictionary achDictionary;
  double totalSoftCoins = 0;
  int totalHardCoins = 0;
  std::vector<bool> isOpenedFlowerbedsCloud;
  std::vector<bool> isBusyFlowerbedsCloud;
  std::vector<int> flowerbedsFlowerLevelCloud;
  std::vector<bool> isBoxCloud;
  std::vector<bool> isOpenedFlowerPotsCloud;
  std::vector<bool> isBusyFlowerPotsCloud;
  std::vector<int> flowerPotsFlowerLevelCloud;
  std::vector<int> countOfFlowerBuyingCloud;
  int currentLevelCloud = 0;
  int bagesCount = 0;
  DateTime lastDailyQuest;
  DailyQuestDictionary dailyDictionaryCloud;
  DateTime lastFreeSpinWOF;
  int cloudCountForHugeReward = 0;  // Stored but unused.
  bool mergeTut = false;
  bool earnTut = false;
  bool buyFlowerTutKey = false;
  bool openBoxesTutKey = false;
  bool openWOFTutKey = false;  // Stored but unused.
  bool spinWOFTutKey = false;
  bool openRewindTutKey = false;
  bool tryRewindTutKey = false;
  bool openAccelerationTutKey = false;
  bool tryAccelerationTutKey = false;
  bool openQuestsTutKey = false;  // Stored but unused.
  bool claimQuestsTutKey = false;
  bool bestOfferBought = false;
  bool noAds = false;  // Stored but unused.
  int resetCount = 0;

  // Delivery mode
  int TotalDollarCoinsCloud = 0;
  std::vector<bool> openLevel;
  std::vector<bool> completedLevel;
  std::vector<int> stars;
  int fieldCountCloudLevel = 0;
  int seedsGrowthTimeCloudLevel = 0;
  int seedsCooldownCloudLevel = 0;
  int wateringCanCooldownCloudLevel = 0;
  int rakeCooldownCloudLevel = 0;
  int sprayCooldownCloudLevel = 0;
  bool firstDeliveryTut = false;
  bool inventoryDeliveryTut = false;
  bool paintDeliveryTut = false;
  bool wateringCanDeliveryTut = false;
  bool rakeCanDeliveryTut = false;
  bool sprayCanDeliveryTut = false;

  // Fruit event
  int biggestFruitCloud = 0;
  double nutCurrencyCloud = 0;
  int fruitPotLevelCloud = 0;
  BedGrid fruitBedLevelsCloud;
  DateTime firstOpenGameDayForFruitsCloud;
  DateTime startPlayingFruitsCloud;
  DateTime startFruitTimerCloud;
  DateTime finishFruitEventDateCloud;
  int fruitEventCountCloud = 0;
  bool fruitTutorialCompleted = false;

  // Cactus event
  int biggestCactusCloud = 0;
  double pepperCurrencyCloud = 0;
  std::vector<int> cactusPotLevelsCloud;
  std::vector<int> cactusBedLevelsCloud;
  std::vector<bool> isCactusBedLevelsTimerCloud;
  std::vector<DateTime> cactusBedLevelsTimerDateCloud;
  DateTime firstOpenGameDayForCactusCloud;
  DateTime startPlayingCactusCloud;
  DateTime startCactusTimerCloud;
  DateTime finishCactusEventDateCloud;
  int cactusEventCountCloud = 0;
  bool cactusTutorialCompleted = false;
  std::string firstEvent;
  std::vector<bool> cactusOpenPotCloud;

  // Mushroom event
  int biggestMushroomCloud = 0;
  double mushroomCurrencyCloud = 0;
  std::vector<int> mushroomPotLevelCloud;
  std::vector<bool> mushroomPotOpenCloud;
  BedGrid mushroomBedLevelsCloud;
  DateTime startPlayingMushroomCloud;
  DateTime startMushroomTimerCloud;
  DateTime finishMushroomEventDateCloud;
  int mushroomEventCountCloud = 0;
  bool mushroomTutorialCompleted = false;

  // Vegetable event
  int biggestVegetableCloud = 0;
  double carrotCurrencyCloud = 0;
  std::vector<int> vegetablePotLevelsCloud;
  std::vector<bool> vegetablePotOpenCloud;
  std::vector<int> vegetableBedLevelsCloud;
  std::vector<bool> isVegetableBedLevelsTimerCloud;
  std::vector<DateTime> vegetableBedLevelsTimerDateCloud;
  DateTime startPlayingVegetableCloud;
  DateTime startVegetableTimerCloud;
  DateTime finishVegetableEventDateCloud;
  int vegetableEventCountCloud = 0;
  bool vegetableTutorialCompleted = false;

  // The record files that the members above stand for.
  FlowerStorageSaver Board() const;
  DeliveryLevel Delivery() const;
  FruitProgress Fruit() const;
  CactusSaver Cactus() const;
  MushroomProgress Mushroom() const;
  VegetableSaver Vegetable() const;
  void SetBoard(const FlowerStorageSaver& record);
  void SetDelivery(const DeliveryLevel& record);
  void SetFruit(const FruitProgress& record);
  void SetCactus(const CactusSaver& record);
  void SetMushroom(const MushroomProgress& record);
  void SetVegetable(const VegetableSaver& record);

  bool operator==(const TotalCloudSaver&) const = default;
};

/// The record was filled by a save and is safe to restore. A mode that it predates may be absent from it.
bool IsValid(const TotalCloudSaver& record);

}  // namespace pg
