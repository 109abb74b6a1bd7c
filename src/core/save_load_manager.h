#pragma once

#include <optional>
#include <string_view>

#include "core/records/records.h"
#include "platform/data_folder.h"

/// The only code that opens the record files; their owners decide when.
///
/// A save replaces its file whole or, failing that, logs why, leaves the old file and returns false. A load gives a
/// valid record: the file's, or its backup's when the file is there but unreadable, or else nothing (an empty
/// collection).
namespace pg::SaveLoadManager {

/// While one lives, the record files' saves and deletions wait in it, and loads find them there; the holder then makes
/// them all together, or none.
class HeldChanges {
 public:
  HeldChanges();
  ~HeldChanges();
  HeldChanges(const HeldChanges&) = delete;
  HeldChanges& operator=(const HeldChanges&) = delete;

  const DataFolder::Changes& changes() const { return changes_; }

 private:
  DataFolder::Changes changes_;
};

bool CheckFileExistingByFileName(std::string_view fileName);

bool SaveFlowerStorageData(const FlowerStorageSaver& record);
bool SaveFlowerStorageDataBackup(const FlowerStorageSaver& record);
std::optional<FlowerStorageSaver> LoadFlowerStorageData();
std::optional<FlowerStorageSaver> LoadBackUp();

bool SaveFlowerPrice(const FlowerPriceSaver& record);
bool SaveFlowerPriceBackup(const FlowerPriceSaver& record);
std::optional<FlowerPriceSaver> LoadFlowerPriceData();
std::optional<FlowerPriceSaver> LoadFlowerPriceBackup();

bool SaveDeliveryProgressData(const DeliveryLevel& record);
bool SaveDeliveryBackup(const DeliveryLevel& record);
std::optional<DeliveryLevel> LoadDeliveryProgressData();
std::optional<DeliveryLevel> LoadDeliveryBackup();

bool SaveFruitProgress(const FruitProgress& record);
bool SaveFruitBackup(const FruitProgress& record);
std::optional<FruitProgress> LoadFruitProgress();
std::optional<FruitProgress> LoadFruitBackUp();

bool SaveCactusProgress(const CactusSaver& record);
bool SaveCactusProgressBackup(const CactusSaver& record);
std::optional<CactusSaver> LoadCactusProgress();
std::optional<CactusSaver> LoadCactusBackup();

bool SaveMushroomProgress(const MushroomProgress& record);
bool SaveMushroomBackup(const MushroomProgress& record);
std::optional<MushroomProgress> LoadMushroomProgress();
std::optional<MushroomProgress> LoadMushroomBackup();

bool SaveVegetableProgress(const VegetableSaver& record);
bool SaveVegetableProgressBackup(const VegetableSaver& record);
std::optional<VegetableSaver> LoadVegetableProgress();
std::optional<VegetableSaver> LoadVegetableBackup();

bool SaveFlowerQueue(const std::vector<int>& levels);
bool SaveFlowerQueueBackup(const std::vector<int>& levels);
std::vector<int> LoadFlowerQueueData();
std::vector<int> LoadQueueBackup();

bool SaveDailyQuestDictionary(const DailyQuestDictionary& quests);
DailyQuestDictionary LoadDailyQuestDictionary();

bool SaveAchievementDictionary(const AchievementDictionary& achievements);
bool SaveAchievementDictionaryBackup(const AchievementDictionary& achievements);
AchievementDictionary LoadAchievementDictionary(std::string_view fileName);
AchievementDictionary LoadAchievementDictionaryBackup();

bool SaveRewardSpinList(const RewardSpinList& dates);
RewardSpinList LoadRewardSpinList();

bool DeleteFile(std::string_view fileName);
bool DeleteDailyQuestFile();
/// Deletes the six files of the main mode, but not their backups. Stops at the first failure.
bool DeleteExistingFiles();

}  // namespace pg::SaveLoadManager
