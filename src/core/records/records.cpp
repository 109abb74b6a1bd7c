/*
 * Checks whether a record may be stored or used, and converts between the flat cloud record and
 * the records of the single modes. The predicates at the top test ranges and array lengths, and
 * each IsValid overload combines them for its type. The getters of TotalCloudSaver copy its
 * members into those types, so the cloud record is held to the same rules as the files; the
 * setters copy the other way. Nothing here repairs a record: it passes whole or fails.
 */
#include "core/records/records.h"

#include <algorithm>
#include <limits>

#include "core/records/total_cloud_saver.h"

namespace pg {
namespace {

using namespace Limits;

constexpr int kMaxInt = std::numeric_limits<int>::max();

// Ints convert to double without loss, so one function serves both kinds of number. NaN fails the
// comparisons and so lies outside every range.
bool Within(double value, double low, double high) { return value >= low && value <= high; }
// The upper bound is the largest finite double, so infinity is refused as well as negative
// amounts.
bool IsAmount(double value) { return Within(value, 0, std::numeric_limits<double>::max()); }
/// Crystal rewards are stored as doubles and paid as ints.
bool IsReward(double value, bool isCoins) { return isCoins ? IsAmount(value) : Within(value, 0, kMaxInt); }

// An empty vector passes, so a caller that needs a certain length must check it with HaveSize.
bool AllWithin(const std::vector<int>& values, int low, int high) {
  return std::ranges::all_of(values, [=](int value) { return Within(value, low, high); });
}

bool HaveSize(size_t size, const auto&... arrays) { return ((arrays.size() == size) && ...); }

bool AreEventLevels(const std::vector<int>& levels, int count) {
  return HaveSize(count, levels) && AllWithin(levels, 0, kEventLevels);
}

// Each entry of kBedGridRows is the length wanted for the row at the same position. A missing or
// extra row fails too, since ranges of different lengths are not equal.
bool IsBedGrid(const BedGrid& grid) { return std::ranges::equal(grid, kBedGridRows, AreEventLevels); }

// Serves CactusSaver and VegetableSaver, which share these member names. One index means the same
// bed in bedLevels, isTimer and startTime, so the three lengths must agree.
bool IsTimedBoard(const auto& record, int beds) {
  return AreEventLevels(record.potLevel, kEventPots) && AreEventLevels(record.bedLevels, beds) &&
         HaveSize(beds, record.isTimer, record.startTime);
}

// Absent means equal to a default record in every member. A half-filled one, such as a
// DeliveryLevel with stars but no openLevels, is not absent and must pass IsValid.
template <class Record>
bool IsAbsentOrValid(const Record& record) {
  return record == Record{} || IsValid(record);
}

}  // namespace

bool IsValid(const FlowerStorageSaver& record) {
  const size_t beds = record.flowerbedsOpened.size();
  // The first array decides which of the two board sizes applies and the other bed arrays must
  // follow it: 15 opened flags with a longer isBoxes fail.
  return (beds == kFlowerbeds || beds == kOlderFlowerbeds) &&
         HaveSize(beds, record.flowerbedsIsBusy, record.flowerbedsFlowerLevel, record.isBoxes) &&
         HaveSize(kFlowerPots, record.flowerPotsOpened, record.flowerPotsIsBusy, record.flowerPotsFlowerLevel) &&
         AllWithin(record.flowerbedsFlowerLevel, 0, kFlowerLevels) &&
         AllWithin(record.flowerPotsFlowerLevel, 0, kFlowerLevels);
}

bool IsValid(const FlowerPriceSaver& record) {
  const auto& counts = record.flowerCountOfBuying;
  // The top count is one below the int maximum, so one more purchase can be added without
  // overflow.
  return !counts.empty() && counts.size() <= kFlowerLevels && AllWithin(counts, 0, kMaxInt - 1);
}

// Starts at 1 because level 0 is an empty slot, not a box. An empty queue passes.
bool IsValid(const FlowerQueueSaver& record) { return AllWithin(record.flowerQueue, 1, kFlowerLevels); }

bool IsValid(const DailyQuestDictionary& quests) {
  return std::ranges::all_of(quests, [](const auto& entry) {
    const DailyQuest& quest = entry.second;
    return IsAmount(quest.currentValue) && IsAmount(quest.maxValue) && IsReward(quest.reward, quest.isSoftCurrency);
  });
}

bool IsValid(const AchievementDictionary& achievements) {
  return std::ranges::all_of(achievements, [](const auto& entry) {
    const Achievement& achievement = entry.second;
    // Name 0, the player level achievement, is rewarded in crystals, so its reward must fit an
    // int; any other name pays coins and may go beyond that.
    return Within(achievement.name, 0, kFlowerLevels) && Within(achievement.currentAchValue, 0, kMaxInt - 1) &&
           achievement.maxAchValue > 0 && IsReward(achievement.achReward, achievement.name != 0);
  });
}

bool IsValid(const DeliveryLevel& record) {
  return HaveSize(kDeliveryLevels, record.openLevels, record.completedLevels, record.stars) &&
         AllWithin(record.stars, 0, kDeliveryStars);
}

bool IsValid(const FruitProgress& record) {
  return Within(record.fruitPotLevel, 0, kEventLevels) && IsBedGrid(record.fruitBedLevels);
}

bool IsValid(const CactusSaver& record) {
  return IsTimedBoard(record, kCactusBeds) && (record.openPot.empty() || HaveSize(kEventPots, record.openPot));
}

bool IsValid(const MushroomProgress& record) {
  return AreEventLevels(record.potLevel, kEventPots) && HaveSize(kEventPots, record.openPotLevel) &&
         IsBedGrid(record.bedLevels);
}

bool IsValid(const VegetableSaver& record) {
  // Unlike in CactusSaver, an empty openPot is refused.
  return IsTimedBoard(record, kVegetableBeds) && HaveSize(kEventPots, record.openPot);
}

// The list fills FlowerStorageSaver by position, so it must keep the declaration order there.
// Swapping neighbours of one type, such as the opened and busy flags, would still compile.
FlowerStorageSaver TotalCloudSaver::Board() const {
  return {isOpenedFlowerbedsCloud, isBusyFlowerbedsCloud, flowerbedsFlowerLevelCloud, isBoxCloud,
          isOpenedFlowerPotsCloud, isBusyFlowerPotsCloud, flowerPotsFlowerLevelCloud};
}

DeliveryLevel TotalCloudSaver::Delivery() const { return {openLevel, completedLevel, stars}; }

FruitProgress TotalCloudSaver::Fruit() const { return {fruitPotLevelCloud, fruitBedLevelsCloud}; }

CactusSaver TotalCloudSaver::Cactus() const {
  return {cactusPotLevelsCloud, cactusBedLevelsCloud, isCactusBedLevelsTimerCloud, cactusBedLevelsTimerDateCloud,
          cactusOpenPotCloud};
}

MushroomProgress TotalCloudSaver::Mushroom() const {
  return {mushroomPotLevelCloud, mushroomPotOpenCloud, mushroomBedLevelsCloud};
}

VegetableSaver TotalCloudSaver::Vegetable() const {
  return {vegetablePotLevelsCloud, vegetablePotOpenCloud, vegetableBedLevelsCloud, isVegetableBedLevelsTimerCloud,
          vegetableBedLevelsTimerDateCloud};
}

// Copies without validating, and leaves valueOfCloudSavings to the caller, as the other setters
// do.
void TotalCloudSaver::SetBoard(const FlowerStorageSaver& record) {
  isOpenedFlowerbedsCloud = record.flowerbedsOpened;
  isBusyFlowerbedsCloud = record.flowerbedsIsBusy;
  flowerbedsFlowerLevelCloud = record.flowerbedsFlowerLevel;
  isBoxCloud = record.isBoxes;
  isOpenedFlowerPotsCloud = record.flowerPotsOpened;
  isBusyFlowerPotsCloud = record.flowerPotsIsBusy;
  flowerPotsFlowerLevelCloud = record.flowerPotsFlowerLevel;
}

void TotalCloudSaver::SetDelivery(const DeliveryLevel& record) {
  openLevel = record.openLevels;
  completedLevel = record.completedLevels;
  stars = record.stars;
}

void TotalCloudSaver::SetFruit(const FruitProgress& record) {
  fruitPotLevelCloud = record.fruitPotLevel;
  fruitBedLevelsCloud = record.fruitBedLevels;
}

void TotalCloudSaver::SetCactus(const CactusSaver& record) {
  cactusPotLevelsCloud = record.potLevel;
  cactusBedLevelsCloud = record.bedLevels;
  isCactusBedLevelsTimerCloud = record.isTimer;
  cactusBedLevelsTimerDateCloud = record.startTime;
  cactusOpenPotCloud = record.openPot;
}

void TotalCloudSaver::SetMushroom(const MushroomProgress& record) {
  mushroomPotLevelCloud = record.potLevel;
  mushroomPotOpenCloud = record.openPotLevel;
  mushroomBedLevelsCloud = record.bedLevels;
}

void TotalCloudSaver::SetVegetable(const VegetableSaver& record) {
  vegetablePotLevelsCloud = record.potLevel;
  vegetablePotOpenCloud = record.openPot;
  vegetableBedLevelsCloud = record.bedLevels;
  isVegetableBedLevelsTimerCloud = record.isTimer;
  vegetableBedLevelsTimerDateCloud = record.startTime;
}

bool IsValid(const TotalCloudSaver& record) {
  // The board and the purchase counts must be present. The delivery mode and the four events may
  // each be absent.
  const bool files = IsValid(record.Board()) && IsValid(FlowerPriceSaver{record.countOfFlowerBuyingCloud}) &&
                     IsValid(record.achDictionary) && IsValid(record.dailyDictionaryCloud) &&
                     IsAbsentOrValid(record.Delivery()) && IsAbsentOrValid(record.Fruit()) &&
                     IsAbsentOrValid(record.Cactus()) && IsAbsentOrValid(record.Mushroom()) &&
                     IsAbsentOrValid(record.Vegetable());
  const bool levels = Within(record.currentLevelCloud, 0, kFlowerLevels) &&
                      AllWithin({record.biggestFruitCloud, record.biggestCactusCloud, record.biggestMushroomCloud,
                                 record.biggestVegetableCloud},
                                0, kEventLevels);
  const bool counts =
      AllWithin({record.totalHardCoins, record.bagesCount, record.resetCount, record.TotalDollarCoinsCloud,
                 record.fieldCountCloudLevel, record.seedsGrowthTimeCloudLevel, record.seedsCooldownCloudLevel,
                 record.wateringCanCooldownCloudLevel, record.rakeCooldownCloudLevel, record.sprayCooldownCloudLevel,
                 record.fruitEventCountCloud, record.cactusEventCountCloud, record.mushroomEventCountCloud,
                 record.vegetableEventCountCloud},
                0, kMaxInt);
  const bool amounts =
      std::ranges::all_of(std::array{record.totalSoftCoins, record.nutCurrencyCloud, record.pepperCurrencyCloud,
                                     record.mushroomCurrencyCloud, record.carrotCurrencyCloud},
                          IsAmount);
  // A default record has 0 here and fails. Dates and tutorial flags are not checked.
  return record.valueOfCloudSavings > 0 && files && levels && counts && amounts;
}

}  // namespace pg
