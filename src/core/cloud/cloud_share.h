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
  /// The keys and files in which the mode keeps a piece of its game that the record does not carry: a game's own
  /// progress, which a restore clears before it writes the record, so that nothing of the replaced game goes on in the
  /// loaded one. What belongs to the device or to the person (settings, purchases and offers, boosters, analytics,
  /// learnt tutorials, the time last away) is not listed and stays.
  std::span<const std::string_view> uncarriedKeys = {};
  std::span<const std::string_view> uncarriedFiles = {};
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
