#pragma once

#include <span>
#include <string_view>

#include "core/records/total_cloud_saver.h"

namespace pg {

/// One mode's part of the cloud record.
struct CloudShare {
  /// Copies the stored state into the record. False abandons the save.
  bool (*fill)(TotalCloudSaver& record);
  /// Writes a valid record over the stored state, while no scene is loaded. False when a file could not be written.
  bool (*restore)(const TotalCloudSaver& record);
};

/// A member of the cloud record and the preference key that it mirrors.
template <class T>
struct CloudKey {
  T TotalCloudSaver::*field;
  std::string_view key;
};

/// A flag is true when its key is present. A restore sets flags and never clears one.
void FillFlags(TotalCloudSaver& record, std::span<const CloudKey<bool>> flags);
void RestoreFlags(const TotalCloudSaver& record, std::span<const CloudKey<bool>> flags);

void FillInts(TotalCloudSaver& record, std::span<const CloudKey<int>> ints, int whenMissing = 0);
void RestoreInts(const TotalCloudSaver& record, std::span<const CloudKey<int>> ints);

/// The smallest date stands for a missing key.
void FillDates(TotalCloudSaver& record, std::span<const CloudKey<DateTime>> dates);
void RestoreDates(const TotalCloudSaver& record, std::span<const CloudKey<DateTime>> dates);

}  // namespace pg
