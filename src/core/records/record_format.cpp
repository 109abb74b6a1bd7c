/*
 * Turns the game's records into NRBF bytes and back. Each Schema names a stored class and lists
 * its members for the codec; Encode passes a record to Write, and Decode passes bytes to Read,
 * then checks the result with IsValid. The flower queue and the spin dates take their own Write
 * and Read, since their stored shape differs from the type the game uses. Bytes that break the
 * format and records that fail the check both end as an empty optional with a log line.
 */
#include "core/records/record_format.h"

#include "core/records/total_cloud_saver.h"
#include "engine/log.h"
#include "platform/nrbf/codec.h"

namespace pg {
namespace {

// Stands in for FlowerQueueSaver in the stored bytes; just the queue's own Write and Read use it.
struct StoredQueue {
  /// Optional only to tell a damaged record from an empty queue.
  std::optional<nrbf::List<int>> flowerQueue;
};

}  // namespace

namespace nrbf {

// The field's C++ name becomes its stored name: MEMBER(stars) turns into visit("stars",
// record.stars). Renaming a member in C++ therefore changes the format, and records saved under
// the old name no longer match it.
#define MEMBER(field) visit(#field, record.field)

template <>
struct Schema<FlowerStorageSaver> {
  // The stored class name is a separate string, so unlike a member the C++ type can be renamed
  // without touching saved records.
  static constexpr auto kName = "FlowerStorageSaver";
  // auto& binds to a const record as well as to a mutable one, so one list can serve both writing
  // and reading, and the two cannot drift apart. visit is taken by value, so whatever it gathers
  // must live outside it.
  static void Members(auto& record, auto visit) {
    MEMBER(flowerbedsOpened);
    MEMBER(flowerbedsIsBusy);
    MEMBER(flowerbedsFlowerLevel);
    MEMBER(isBoxes);
    MEMBER(flowerPotsOpened);
    MEMBER(flowerPotsIsBusy);
    MEMBER(flowerPotsFlowerLevel);
  }
};

template <>
struct Schema<FlowerPriceSaver> {
  static constexpr auto kName = "FlowerPriceSaver";
  static void Members(auto& record, auto visit) { MEMBER(flowerCountOfBuying); }
};

template <>
struct Schema<StoredQueue> {
  // The stored name is that of the game's type, not of this helper struct.
  static constexpr auto kName = "FlowerQueueSaver";
  static void Members(auto& record, auto visit) { MEMBER(flowerQueue); }
};

template <>
struct Schema<DailyQuest> {
  static constexpr auto kName = "DailyQuest";
  static void Members(auto& record, auto visit) {
    MEMBER(description);
    MEMBER(currentValue);
    MEMBER(maxValue);
    MEMBER(reward);
    MEMBER(completed);
    MEMBER(finished);
    MEMBER(isSoftCurrency);
  }
};

template <>
struct Schema<Achievement> {
  static constexpr auto kName = "Achievement";
  static void Members(auto& record, auto visit) {
    MEMBER(name);
    MEMBER(description);
    MEMBER(completed);
    MEMBER(isFinished);
    MEMBER(currentAchValue);
    MEMBER(maxAchValue);
    MEMBER(isCompletedLine);
    MEMBER(achReward);
  }
};

template <>
struct Schema<DeliveryLevel> {
  static constexpr auto kName = "DeliveryLevel";
  static void Members(auto& record, auto visit) {
    MEMBER(openLevels);
    MEMBER(completedLevels);
    MEMBER(stars);
  }
};

template <>
struct Schema<FruitProgress> {
  // The dotted prefix belongs to the stored class name, though the C++ type has none. The cactus,
  // mushroom and vegetable records do likewise.
  static constexpr auto kName = "Fruits.SaveLoad.FruitProgress";
  static void Members(auto& record, auto visit) {
    MEMBER(fruitPotLevel);
    MEMBER(fruitBedLevels);
  }
};

template <>
struct Schema<CactusSaver> {
  static constexpr auto kName = "Cactus.CactusSaver";
  static void Members(auto& record, auto visit) {
    MEMBER(potLevel);
    MEMBER(bedLevels);
    MEMBER(isTimer);
    MEMBER(startTime);
    MEMBER(openPot);
  }
};

template <>
struct Schema<MushroomProgress> {
  static constexpr auto kName = "Mushrooms.MushroomProgress";
  static void Members(auto& record, auto visit) {
    MEMBER(potLevel);
    MEMBER(openPotLevel);
    MEMBER(bedLevels);
  }
};

template <>
struct Schema<VegetableSaver> {
  static constexpr auto kName = "VegetableEvent.VegetableSaver";
  static void Members(auto& record, auto visit) {
    MEMBER(potLevel);
    MEMBER(openPot);
    MEMBER(bedLevels);
    MEMBER(isTimer);
    MEMBER(startTime);
  }
};

// One flat record for the garden, currencies, quests, tutorials, deliveries and all four events.
// Its names differ from those of the single records, as with fruitPotLevelCloud here and
// fruitPotLevel in FruitProgress, so values must be copied across member by member. A field added
// to the struct takes no part in saving until it is listed here.
template <>
struct Schema<TotalCloudSaver> {
  static constexpr auto kName = "TotalCloudSaver";
  static void Members(auto& record, auto visit) {
    MEMBER(valueOfCloudSavings);
    MEMBER(achDictionary);
    MEMBER(totalSoftCoins);
    MEMBER(totalHardCoins);
    MEMBER(isOpenedFlowerbedsCloud);
    MEMBER(isBusyFlowerbedsCloud);
    MEMBER(flowerbedsFlowerLevelCloud);
    MEMBER(isBoxCloud);
    MEMBER(isOpenedFlowerPotsCloud);
    MEMBER(isBusyFlowerPotsCloud);
    MEMBER(flowerPotsFlowerLevelCloud);
    MEMBER(countOfFlowerBuyingCloud);
    MEMBER(currentLevelCloud);
    MEMBER(bagesCount);
    MEMBER(lastDailyQuest);
    MEMBER(dailyDictionaryCloud);
    MEMBER(lastFreeSpinWOF);
    MEMBER(cloudCountForHugeReward);
    MEMBER(mergeTut);
    MEMBER(earnTut);
    MEMBER(buyFlowerTutKey);
    MEMBER(openBoxesTutKey);
    MEMBER(openWOFTutKey);
    MEMBER(spinWOFTutKey);
    MEMBER(openRewindTutKey);
    MEMBER(tryRewindTutKey);
    MEMBER(openAccelerationTutKey);
    MEMBER(tryAccelerationTutKey);
    MEMBER(openQuestsTutKey);
    MEMBER(claimQuestsTutKey);
    MEMBER(bestOfferBought);
    MEMBER(noAds);
    MEMBER(resetCount);
    // The capital first letter is part of the stored name, unlike in the other members.
    MEMBER(TotalDollarCoinsCloud);
    MEMBER(openLevel);
    MEMBER(completedLevel);
    MEMBER(stars);
    MEMBER(fieldCountCloudLevel);
    MEMBER(seedsGrowthTimeCloudLevel);
    MEMBER(seedsCooldownCloudLevel);
    MEMBER(wateringCanCooldownCloudLevel);
    MEMBER(rakeCooldownCloudLevel);
    MEMBER(sprayCooldownCloudLevel);
    MEMBER(firstDeliveryTut);
    MEMBER(inventoryDeliveryTut);
    MEMBER(paintDeliveryTut);
    MEMBER(wateringCanDeliveryTut);
    MEMBER(rakeCanDeliveryTut);
    MEMBER(sprayCanDeliveryTut);
    MEMBER(biggestFruitCloud);
    MEMBER(nutCurrencyCloud);
    MEMBER(fruitPotLevelCloud);
    MEMBER(fruitBedLevelsCloud);
    MEMBER(firstOpenGameDayForFruitsCloud);
    MEMBER(startPlayingFruitsCloud);
    MEMBER(startFruitTimerCloud);
    MEMBER(finishFruitEventDateCloud);
    MEMBER(fruitEventCountCloud);
    MEMBER(fruitTutorialCompleted);
    MEMBER(biggestCactusCloud);
    MEMBER(pepperCurrencyCloud);
    MEMBER(cactusPotLevelsCloud);
    MEMBER(cactusBedLevelsCloud);
    MEMBER(isCactusBedLevelsTimerCloud);
    MEMBER(cactusBedLevelsTimerDateCloud);
    MEMBER(firstOpenGameDayForCactusCloud);
    MEMBER(startPlayingCactusCloud);
    MEMBER(startCactusTimerCloud);
    MEMBER(finishCactusEventDateCloud);
    MEMBER(cactusEventCountCloud);
    MEMBER(cactusTutorialCompleted);
    MEMBER(firstEvent);
    MEMBER(cactusOpenPotCloud);
    MEMBER(biggestMushroomCloud);
    MEMBER(mushroomCurrencyCloud);
    MEMBER(mushroomPotLevelCloud);
    MEMBER(mushroomPotOpenCloud);
    MEMBER(mushroomBedLevelsCloud);
    MEMBER(startPlayingMushroomCloud);
    MEMBER(startMushroomTimerCloud);
    MEMBER(finishMushroomEventDateCloud);
    MEMBER(mushroomEventCountCloud);
    MEMBER(mushroomTutorialCompleted);
    MEMBER(biggestVegetableCloud);
    MEMBER(carrotCurrencyCloud);
    MEMBER(vegetablePotLevelsCloud);
    MEMBER(vegetablePotOpenCloud);
    MEMBER(vegetableBedLevelsCloud);
    MEMBER(isVegetableBedLevelsTimerCloud);
    MEMBER(vegetableBedLevelsTimerDateCloud);
    MEMBER(startPlayingVegetableCloud);
    MEMBER(startVegetableTimerCloud);
    MEMBER(finishVegetableEventDateCloud);
    MEMBER(vegetableEventCountCloud);
    MEMBER(vegetableTutorialCompleted);
  }
};

#undef MEMBER

}  // namespace nrbf

namespace {

// Most records are stored as they are; the two lists have a stored shape of their own.

template <class Record>
std::string Write(const Record& record) {
  return nrbf::Serialize(record);
}
// An empty queue is still written as a present list with no items, so it reads back as an empty
// queue and not as an absent one. For this type and the spin dates, overload resolution prefers
// these plain functions to the template above.
std::string Write(const FlowerQueueSaver& queue) { return nrbf::Serialize(StoredQueue{{{queue.flowerQueue}}}); }
std::string Write(const RewardSpinList& dates) { return nrbf::Serialize(nrbf::List<DateTime>{dates}); }

// Read differs between records in its return type alone, which C++ cannot overload on, so the
// special cases below are specializations where Write has overloads. They must stand before the
// instantiations at the end of the file, which use them.
template <class Record>
Record Read(std::string_view bytes) {
  return nrbf::Deserialize<Record>(bytes);
}

template <>
FlowerQueueSaver Read(std::string_view bytes) {
  try {
    // When the class is read but its list is absent, control also falls through to the bare-list
    // attempt below.
    if (const auto queue = nrbf::Deserialize<StoredQueue>(bytes).flowerQueue) return {queue->items};
  } catch (const nrbf::FormatError&) {
    // Older versions stored the bare list.
  }
  // A FormatError from this second attempt is not caught here; it travels up to Decode, which
  // turns it into an empty result.
  return {nrbf::Deserialize<nrbf::List<int>>(bytes).items};
}

template <>
RewardSpinList Read(std::string_view bytes) {
  return nrbf::Deserialize<nrbf::List<DateTime>>(bytes).items;
}

}  // namespace

// The member bodies live in this source, so other sources can link only against the record types
// instantiated at the end.
template <class Record>
std::string RecordFormat<Record>::Encode(const Record& record) {
  return Write(record);
}

template <class Record>
std::optional<Record> RecordFormat<Record>::Decode(std::string_view bytes) {
  try {
    Record record = Read<Record>(bytes);
    // Bytes can be well formed and still lack a value or hold one out of range, so the check comes
    // after decoding and before any caller sees the record.
    if (IsValid(record)) return record;
    Log("Unreadable record: values absent or out of range");
  } catch (const nrbf::FormatError& error) {
    // Only format errors become an empty result; other exceptions, such as a failed allocation,
    // pass on to the caller.
    Log(std::string("Unreadable record: ") + error.what());
  }
  return std::nullopt;
}

// A new record type needs a line here, or its Encode and Decode stay undefined at link time.
template struct RecordFormat<FlowerStorageSaver>;
template struct RecordFormat<FlowerPriceSaver>;
template struct RecordFormat<FlowerQueueSaver>;
template struct RecordFormat<DailyQuestDictionary>;
template struct RecordFormat<AchievementDictionary>;
template struct RecordFormat<RewardSpinList>;
template struct RecordFormat<DeliveryLevel>;
template struct RecordFormat<FruitProgress>;
template struct RecordFormat<CactusSaver>;
template struct RecordFormat<MushroomProgress>;
template struct RecordFormat<VegetableSaver>;
template struct RecordFormat<TotalCloudSaver>;

}  // namespace pg
