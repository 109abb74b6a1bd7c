/*
 * Saves, loads and deletes the record files, with backups for some of them. Each public function
 * ties a file name and a record type to the templates above: Save validates and encodes, Read
 * decodes one file, and Load adds recovery from a backup. All of them look at `held` first, so
 * while a HeldChanges lives, saves and deletions collect in its map and later loads see them as if
 * they were done. Without one, they go straight to the data folder.
 */
#include "core/save_load_manager.h"

#include <fmt/format.h>

#include "core/constants_values.h"
#include "core/records/record_format.h"
#include "engine/log.h"
#include "platform/platform.h"

namespace pg::SaveLoadManager {
namespace {

using namespace ConstantsValues;

DataFolder& Folder() { return Platform::Get().dataFolder(); }

/// The changes that wait in the `HeldChanges` that lives, if one does.
DataFolder::Changes* held = nullptr;

// A waiting change outranks the folder. An entry without a value is a deletion, so the file counts
// as missing even while the folder still has it.
bool Exists(std::string_view fileName) {
  if (held) {
    if (const auto change = held->find(fileName); change != held->end()) return change->second.has_value();
  }
  return Folder().Exists(fileName);
}

std::optional<std::string> ReadBytes(std::string_view fileName) {
  if (held) {
    if (const auto change = held->find(fileName); change != held->end()) return change->second;
  }
  return Folder().Read(fileName);
}

template <class Record>
bool Save(std::string_view fileName, const Record& record) {
  // Decode gives nothing for an invalid record, so writing one would replace a readable file with
  // an unreadable one.
  if (!IsValid(record)) {
    ReportFault(fmt::format("{} was not saved: the record would not load again", fileName));
    return false;
  }
  std::string bytes = RecordFormat<Record>::Encode(record);
  if (!held) return Folder().Keep(fileName, std::move(bytes));
  // A later change to the same file replaces the earlier one. Success here means that the bytes
  // wait in the map, not that they are on disk.
  held->insert_or_assign(std::string(fileName), std::move(bytes));
  return true;
}

/// Nothing for a missing file, or for a damaged one, which is kept aside so that nothing that replaces it loses it.
template <class Record>
std::optional<Record> Read(std::string_view fileName) {
  // Separates a missing file, which is normal and silent, from one that fails to decode, which is
  // logged and set aside.
  if (!Exists(fileName)) return std::nullopt;
  if (auto record = RecordFormat<Record>::Decode(ReadBytes(fileName).value_or(""))) return record;
  Log(fmt::format("{} error", fileName));
  Folder().SetAside(fileName);
  return std::nullopt;
}

/// A damaged file is written again at once from what is loaded in its place, its backup's record or `fallback`, so
/// that one more fault cannot take both copies.
template <class Record>
std::optional<Record> Load(std::string_view fileName, std::string_view backupName = {},
                           std::optional<Record> fallback = std::nullopt) {
  // A missing file gives nothing even if its backup exists. Otherwise a deleted file would come
  // back from its backup, which DeleteExistingFiles leaves in place.
  if (!Exists(fileName)) return std::nullopt;
  if (auto record = Read<Record>(fileName)) return record;
  std::optional<Record> replacement;
  if (!backupName.empty() && Exists(backupName)) {
    Log("LoadBackUp");
    replacement = Read<Record>(backupName);
  }
  if (!replacement) replacement = std::move(fallback);
  // The result of the save is not passed on: the caller gets the replacement even if it could not
  // be written.
  if (replacement) Save(fileName, *replacement);
  return replacement;
}

// The fallback covers a damaged file and is written in its place; value_or covers a missing one,
// for which nothing is written. Use it for types whose empty record is valid: Save would refuse an
// empty FlowerPriceSaver.
template <class Record>
Record LoadOrEmpty(std::string_view fileName, std::string_view backupName = {}) {
  return Load<Record>(fileName, backupName, Record{}).value_or(Record{});
}

}  // namespace

HeldChanges::HeldChanges() {
  // Checked before `held` is set, so a second holder throws and leaves the first one's changes in
  // force.
  if (held) throw std::logic_error("the record files' changes are held already");
  held = &changes_;
}

// Writes nothing. Changes that the holder has not taken from changes() by now are dropped with the
// map.
HeldChanges::~HeldChanges() { held = nullptr; }

bool CheckFileExistingByFileName(std::string_view fileName) { return Exists(fileName); }

bool SaveFlowerStorageData(const FlowerStorageSaver& record) { return Save(flowerStorageSaveFileName, record); }
bool SaveFlowerStorageDataBackup(const FlowerStorageSaver& record) { return Save(backupStorageFileName, record); }
// An empty board is not valid, so no fallback is given: if both copies are damaged, the caller
// gets nothing.
std::optional<FlowerStorageSaver> LoadFlowerStorageData() {
  return Load<FlowerStorageSaver>(flowerStorageSaveFileName, backupStorageFileName);
}
// Reads the backup alone and does not rewrite the main file. A damaged backup is set aside here
// too.
std::optional<FlowerStorageSaver> LoadBackUp() { return Read<FlowerStorageSaver>(backupStorageFileName); }

bool SaveFlowerPrice(const FlowerPriceSaver& record) { return Save(flowerPriceSaveFileName, record); }
bool SaveFlowerPriceBackup(const FlowerPriceSaver& record) { return Save(backupFlowerPriceFileName, record); }
std::optional<FlowerPriceSaver> LoadFlowerPriceData() {
  return Load<FlowerPriceSaver>(flowerPriceSaveFileName, backupFlowerPriceFileName);
}
std::optional<FlowerPriceSaver> LoadFlowerPriceBackup() { return Read<FlowerPriceSaver>(backupFlowerPriceFileName); }

bool SaveDeliveryProgressData(const DeliveryLevel& record) { return Save(deliveryProgressFileName, record); }
bool SaveDeliveryBackup(const DeliveryLevel& record) { return Save(backupDeliveryModeFileName, record); }
std::optional<DeliveryLevel> LoadDeliveryProgressData() {
  return Load<DeliveryLevel>(deliveryProgressFileName, backupDeliveryModeFileName);
}
std::optional<DeliveryLevel> LoadDeliveryBackup() { return Read<DeliveryLevel>(backupDeliveryModeFileName); }

bool SaveFruitProgress(const FruitProgress& record) { return Save(fruitProgressKey, record); }
bool SaveFruitBackup(const FruitProgress& record) { return Save(backupFruitFileName, record); }
std::optional<FruitProgress> LoadFruitProgress() { return Load<FruitProgress>(fruitProgressKey, backupFruitFileName); }
std::optional<FruitProgress> LoadFruitBackUp() { return Read<FruitProgress>(backupFruitFileName); }

bool SaveCactusProgress(const CactusSaver& record) { return Save(cactusProgressKey, record); }
bool SaveCactusProgressBackup(const CactusSaver& record) { return Save(backupCactusFileName, record); }
std::optional<CactusSaver> LoadCactusProgress() { return Load<CactusSaver>(cactusProgressKey, backupCactusFileName); }
std::optional<CactusSaver> LoadCactusBackup() { return Read<CactusSaver>(backupCactusFileName); }

bool SaveMushroomProgress(const MushroomProgress& record) { return Save(mushroomProgressKey, record); }
bool SaveMushroomBackup(const MushroomProgress& record) { return Save(backupMushroomFileName, record); }
std::optional<MushroomProgress> LoadMushroomProgress() {
  return Load<MushroomProgress>(mushroomProgressKey, backupMushroomFileName);
}
std::optional<MushroomProgress> LoadMushroomBackup() { return Read<MushroomProgress>(backupMushroomFileName); }

bool SaveVegetableProgress(const VegetableSaver& record) { return Save(vegetableProgressKey, record); }
bool SaveVegetableProgressBackup(const VegetableSaver& record) { return Save(backupVegetableFileName, record); }
std::optional<VegetableSaver> LoadVegetableProgress() {
  return Load<VegetableSaver>(vegetableProgressKey, backupVegetableFileName);
}
std::optional<VegetableSaver> LoadVegetableBackup() { return Read<VegetableSaver>(backupVegetableFileName); }

bool SaveFlowerQueue(const std::vector<int>& levels) { return Save(flowerQueueSaveFileName, FlowerQueueSaver{levels}); }
bool SaveFlowerQueueBackup(const std::vector<int>& levels) {
  return Save(backupFlowerQueueFileName, FlowerQueueSaver{levels});
}
// An empty result may mean a stored empty queue, a missing file, or two unreadable copies.
std::vector<int> LoadFlowerQueueData() {
  return LoadOrEmpty<FlowerQueueSaver>(flowerQueueSaveFileName, backupFlowerQueueFileName).flowerQueue;
}
std::vector<int> LoadQueueBackup() {
  return Read<FlowerQueueSaver>(backupFlowerQueueFileName).value_or(FlowerQueueSaver{}).flowerQueue;
}

bool SaveDailyQuestDictionary(const DailyQuestDictionary& quests) { return Save(dailyQuestFileName, quests); }
// There is no backup for the quests, so a damaged file is replaced by an empty dictionary.
DailyQuestDictionary LoadDailyQuestDictionary() { return LoadOrEmpty<DailyQuestDictionary>(dailyQuestFileName); }

bool SaveAchievementDictionary(const AchievementDictionary& achievements) {
  return Save(achievementFileName, achievements);
}
bool SaveAchievementDictionaryBackup(const AchievementDictionary& achievements) {
  return Save(backupAchievementsFileName, achievements);
}
// The caller picks the file, but the backup is the same one for any name.
AchievementDictionary LoadAchievementDictionary(std::string_view fileName) {
  return LoadOrEmpty<AchievementDictionary>(fileName, backupAchievementsFileName);
}
AchievementDictionary LoadAchievementDictionaryBackup() {
  return Read<AchievementDictionary>(backupAchievementsFileName).value_or(AchievementDictionary{});
}

bool SaveRewardSpinList(const RewardSpinList& dates) { return Save(rewardSpinListFileName, dates); }
RewardSpinList LoadRewardSpinList() { return LoadOrEmpty<RewardSpinList>(rewardSpinListFileName); }

bool DeleteFile(std::string_view fileName) {
  if (!held) return Folder().Remove(fileName);
  // The empty value marks the deletion and also cancels a save of this file that was waiting.
  held->insert_or_assign(std::string(fileName), std::nullopt);
  return true;
}
bool DeleteDailyQuestFile() { return DeleteFile(dailyQuestFileName); }

// Files removed before a failure stay removed. While changes are held, DeleteFile does not fail,
// so all six are marked.
bool DeleteExistingFiles() {
  return std::ranges::all_of(std::array{achievementFileName, dailyQuestFileName, flowerPriceSaveFileName,
                                        flowerQueueSaveFileName, flowerStorageSaveFileName, rewardSpinListFileName},
                             DeleteFile);
}

}  // namespace pg::SaveLoadManager
