/*
 * Carries the garden's progress between the local save and the cloud record. Fill reads the local
 * files and keys into a record, and Restore writes a record back over them. Plain values go
 * through tables that pair a record field with its save key, and both directions walk the same
 * tables. Either function reports failure with false: Fill before it has changed the record,
 * Restore before it has changed a key. Keys and files that the record has no place for are listed
 * apart and handed over with the two functions.
 */
#include "progression/cloud/main_mode_share.h"

#include "core/constants_values.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "garden/board/open_flower_storage.h"
#include "progression/level/level_controller.h"
#include "services/ads/ad_system.h"

namespace pg {
namespace {

using namespace ConstantsValues;
using namespace SaveLoadManager;
using Record = TotalCloudSaver;

// A row here is enough to have a value both saved and restored. The pairing is by row, so the
// field and the key need not be spelled alike.
constexpr CloudKey<int> kCounts[] = {
    {&Record::totalHardCoins, totalHardValueKey},
    {&Record::bagesCount, badgesCountKey},
    {&Record::resetCount, resetCountValueKey},
};

constexpr CloudKey<bool> kTutorials[] = {
    {&Record::mergeTut, mergeTutKey},
    {&Record::earnTut, earnTutKey},
    {&Record::buyFlowerTutKey, buyFlowerTutKey},
    {&Record::openBoxesTutKey, openBoxesTutKey},
    {&Record::spinWOFTutKey, spinWOFTutKey},
    {&Record::openRewindTutKey, openRewindTutKey},
    {&Record::tryRewindTutKey, tryRewindTutKey},
    {&Record::openAccelerationTutKey, openAccelerationTutKey},
    {&Record::tryAccelerationTutKey, tryAccelerationTutKey},
    {&Record::claimQuestsTutKey, claimQuestsTutKey},
};

constexpr CloudKey<DateTime> kDates[] = {{&Record::lastFreeSpinWOF, lastFreeSpinKey}};

/// The garden's pending accruals and untaken absences, the taps of its quest day and its one reset prompt.
constexpr std::string_view kUncarriedKeys[] = {
    softExitDateKey,
    boxExitDateKey,
    untakenOfflineIncomeKey,
    clickOnFlowerTotalCountKey,
    isShownResetWindowAfterFirstMergeKey,
};

/// The box queue and the reward spins start empty; older achievements would otherwise stand in for the loaded ones.
constexpr std::string_view kUncarriedFiles[] = {
    flowerQueueSaveFileName,
    backupFlowerQueueFileName,
    rewardSpinListFileName,
    achievementFileNameOld,
};

// The board, the prices and the daily quest file must all be there. They are checked before the
// first assignment, so a refusal leaves the record as it came.
bool Fill(Record& record) {
  const std::optional<FlowerStorageSaver> board = LoadFlowerStorageData();
  const std::optional<FlowerPriceSaver> prices = LoadFlowerPriceData();
  if (!board || !prices || !CheckFileExistingByFileName(dailyQuestFileName)) return false;

  record.SetBoard(*board);
  record.countOfFlowerBuyingCloud = prices->flowerCountOfBuying;
  // An empty result leaves the record's achievements as they were instead of wiping them.
  if (auto achievements = LoadAchievementDictionary(achievementFileName); !achievements.empty()) {
    record.achDictionary = std::move(achievements);
  }
  record.dailyDictionaryCloud = LoadDailyQuestDictionary();
  // Without a stored date the present moment stands in.
  record.lastDailyQuest = Saver::GetTheLastDailyQuestData(lastDailyQuestDateKey).value_or(DateTime::Now());
  record.totalSoftCoins = Saver::GetDouble(totalSoftValueKey);
  record.currentLevelCloud = LevelController::HighestFlowerLevel();
  record.bestOfferBought = Saver::GetData(noAdsKey) == 1;
  FillInts(record, kCounts);
  FillFlags(record, kTutorials);
  FillDates(record, kDates);
  return true;
}

/// The backups are replaced too, or a damaged file would bring back a piece of the garden that was given up.
bool RestoreFiles(const Record& record) {
  const FlowerPriceSaver prices{record.countOfFlowerBuyingCloud};
  // The chain stops at the first save that fails and skips the rest. Files already written by then
  // stay written.
  return OpenFlowerStorage::SetNewStorageData(record) && SaveFlowerPrice(prices) && SaveFlowerPriceBackup(prices) &&
         SaveAchievementDictionary(record.achDictionary) && SaveAchievementDictionaryBackup(record.achDictionary) &&
         SaveDailyQuestDictionary(record.dailyDictionaryCloud);
}

bool Restore(const Record& record) {
  // The files go first because they can fail; no key is touched until all of them are in place.
  if (!RestoreFiles(record)) return false;
  Saver::SetDouble(totalSoftValueKey, record.totalSoftCoins);
  // Levels count from 1 and are used as level - 1 to index the balance tables, so a record holding
  // 0 is raised to 1.
  LevelController::SetHighestFlowerLevel(std::max(record.currentLevelCloud, 1));
  Saver::SetTheLastDailyQuestData(lastDailyQuestDateKey, record.lastDailyQuest);
  RestoreInts(record, kCounts);
  RestoreFlags(record, kTutorials);
  RestoreDates(record, kDates);
  if (record.bestOfferBought) Saver::SetFlag(bestOfferBoughtKey);
  // Called for either value, while the flag above is written only when the offer was bought.
  AdSystem::instance->SaveAdsStatus(record.bestOfferBought);
  return true;
}

}  // namespace

CloudShare MainModeCloudShare() { return {Fill, Restore, kUncarriedKeys, kUncarriedFiles}; }

}  // namespace pg
