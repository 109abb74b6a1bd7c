/*
 * Carries the delivery mode's progress, upgrades and lesson flags to and from the cloud record.
 * Fill and Restore work from the same two tables, which pair a record member with its save key, so
 * a new value needs one row to travel both ways. The level progress goes separately, through
 * Progress and SaveLoadManager.
 */
#include "delivery/data/cloud_share.h"

#include "core/constants_values.h"
#include "core/save_load_manager.h"
#include "delivery/data/progress.h"

namespace pg::FlowerDelivery {
namespace {

using namespace ConstantsValues;
using Record = TotalCloudSaver;

// Whole numbers: the coins and the upgrade levels.
constexpr CloudKey<int> kCounts[] = {
    {&Record::TotalDollarCoinsCloud, totalDollarValueKey},
    {&Record::fieldCountCloudLevel, fieldCountLevel},
    {&Record::seedsGrowthTimeCloudLevel, seedsGrowthTimeLevel},
    {&Record::seedsCooldownCloudLevel, seedsCooldownLevel},
    {&Record::wateringCanCooldownCloudLevel, wateringCanCooldownLevel},
    {&Record::rakeCooldownCloudLevel, rakeCooldownLevel},
    {&Record::sprayCooldownCloudLevel, sprayCooldownLevel},
};

// Each member must stand beside its own key, since the bool type alone would not reveal a mixed-up
// pair.
constexpr CloudKey<bool> kTutorials[] = {
    {&Record::firstDeliveryTut, firstDeliveryTutKey},  {&Record::inventoryDeliveryTut, inventoryDeliveryTutKey},
    {&Record::paintDeliveryTut, paintDeliveryTutKey},  {&Record::wateringCanDeliveryTut, wateringCanDeliveryTutKey},
    {&Record::rakeCanDeliveryTut, rakeDeliveryTutKey}, {&Record::sprayCanDeliveryTut, sprayDeliveryTutKey},
};

bool Fill(Record& record) {
  record.SetDelivery(Progress().Record());
  FillInts(record, kCounts);
  FillFlags(record, kTutorials);
  return true;
}

bool Restore(const Record& record) {
  // An invalid level record is skipped without failing the call; the counts and lesson flags are
  // still restored.
  if (const DeliveryLevel levels = record.Delivery(); IsValid(levels)) {
    // Both saves must succeed before the progress in memory is replaced. If one fails, the
    // function returns before the counts and flags are touched.
    if (!SaveLoadManager::SaveDeliveryProgressData(levels) || !SaveLoadManager::SaveDeliveryBackup(levels))
      return false;
    Progress().Restore(levels);
  }
  RestoreInts(record, kCounts);
  RestoreFlags(record, kTutorials);
  return true;
}

}  // namespace

CloudShare DeliveryCloudShare() { return {Fill, Restore}; }

}  // namespace pg::FlowerDelivery
