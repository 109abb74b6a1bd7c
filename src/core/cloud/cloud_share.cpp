/*
 * Copies listed members of the cloud record from and to the preference keys that mirror them, with
 * a pair of functions for each kind of value. Each entry joins a member pointer to its key.
 */
#include "core/cloud/cloud_share.h"

#include "core/saver.h"

namespace pg {

void FillFlags(TotalCloudSaver& record, std::span<const CloudKey<bool>> flags) {
  for (const auto& [field, key] : flags) record.*field = Saver::HasKey(key);
}

void RestoreFlags(const TotalCloudSaver& record, std::span<const CloudKey<bool>> flags) {
  for (const auto& [field, key] : flags) {
    if (record.*field) Saver::SetFlag(key);
  }
}

void FillInts(TotalCloudSaver& record, std::span<const CloudKey<int>> ints, int whenMissing) {
  for (const auto& [field, key] : ints) record.*field = Saver::GetData(key, whenMissing);
}

void RestoreInts(const TotalCloudSaver& record, std::span<const CloudKey<int>> ints) {
  // A key that was missing when the record was filled is stored here with the default it was
  // given.
  for (const auto& [field, key] : ints) Saver::SetData(key, record.*field);
}

void FillDates(TotalCloudSaver& record, std::span<const CloudKey<DateTime>> dates) {
  for (const auto& [field, key] : dates) record.*field = Saver::GetOfflineIncomeData(key).value_or(DateTime());
}

void RestoreDates(const TotalCloudSaver& record, std::span<const CloudKey<DateTime>> dates) {
  for (const auto& [field, key] : dates) {
    // Storing the smallest date would leave a key that was missing present.
    if ((record.*field).IsMin()) {
      Saver::DeleteKey(key);
    } else {
      Saver::SetOfflineIncomeData(key, record.*field);
    }
  }
}

}  // namespace pg
