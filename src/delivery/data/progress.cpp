/*
 * Keeps the open, won and star lists of the delivery levels and stores them as one record. The
 * lists come in through Take, from storage in Reload or from a caller in Restore, and a win or an
 * unlock is saved at once. StoredRecord falls back on a backup that is written only on some wins,
 * so it can lag behind the main record.
 */
#include "delivery/data/progress.h"

#include <algorithm>

#include "core/cloud/save_manager.h"
#include "core/constants_values.h"
#include "core/save_load_manager.h"

namespace pg::FlowerDelivery {
namespace {

constexpr int kLevelsBetweenBackups = 4;

}  // namespace

std::optional<DeliveryLevel> DeliveryLevelProgressController::StoredRecord() {
  using namespace SaveLoadManager;
  if (CheckFileExistingByFileName(ConstantsValues::deliveryProgressFileName)) return LoadDeliveryProgressData();
  if (CheckFileExistingByFileName(ConstantsValues::backupDeliveryModeFileName)) return LoadDeliveryBackup();
  return std::nullopt;
}

void DeliveryLevelProgressController::OnCreate() {
  Reload();
  // A restore hands this the cloud's progress, and the stored one is the device's again when it could not be written.
  SaveManager::progressReplaced.Connect(this, &DeliveryLevelProgressController::Reload);
}

void DeliveryLevelProgressController::Reload() {
  const std::optional<DeliveryLevel> record = StoredRecord();
  Take(record.value_or(DeliveryLevel{}));
  if (!record) SetDefaultProgress();
}

void DeliveryLevelProgressController::Restore(const DeliveryLevel& record) {
  Take(record);
  // This sets only the first entry and saves, so the rest of the restored record is kept.
  SetDefaultProgress();
}

void DeliveryLevelProgressController::SetDefaultProgress() {
  openLevel[0] = true;
  Save();
}

void DeliveryLevelProgressController::MakeLevelCompleted(int level, int starCount) {
  const int index = level - 1;
  // A replay can only raise the stars: 1 after an earlier 3 leaves 3. Without an earlier win the
  // old entry is ignored.
  stars[index] = completedLevel[index] ? std::max(stars[index], starCount) : starCount;
  completedLevel[index] = true;
  // The last level has no follower, and index + 1 would lie past the end of the list.
  if (level < kLevelCount) openLevel[index + 1] = true;
  Save();
  if (level % kLevelsBetweenBackups == 0) SaveLoadManager::SaveDeliveryBackup(Record());
}

void DeliveryLevelProgressController::OpenAllLevels() {
  openLevel.assign(kLevelCount, true);
  Save();
}

int DeliveryLevelProgressController::ReturnNumberOfCompletedLevels() const {
  // With levels 1, 2 and 4 won, the first false is at index 2, so the result is 2.
  return static_cast<int>(std::find(completedLevel.begin(), completedLevel.end(), false) - completedLevel.begin());
}

void DeliveryLevelProgressController::Take(DeliveryLevel record) {
  openLevel = std::move(record.openLevels);
  completedLevel = std::move(record.completedLevels);
  stars = std::move(record.stars);
  // Short or empty records are padded with closed, unwon, starless levels and long ones are cut,
  // so level - 1 is a valid index for levels 1 to kLevelCount.
  openLevel.resize(kLevelCount);
  completedLevel.resize(kLevelCount);
  stars.resize(kLevelCount);
}

void DeliveryLevelProgressController::Save() const { SaveLoadManager::SaveDeliveryProgressData(Record()); }

}  // namespace pg::FlowerDelivery
