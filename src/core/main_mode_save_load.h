#pragma once

#include <optional>

#include "core/records/records.h"
#include "engine/base/task.h"
#include "engine/scene/object.h"

namespace pg {

/// Holds the garden's board record between scenes, and loads the flowers that stand on it.
class MainModeSaveLoad : public Singleton<MainModeSaveLoad> {
 public:
  /// As last read or written; nothing in a new game, or when neither the file nor its backup is readable.
  std::optional<FlowerStorageSaver> savedStorageProgress;

  /// Reads the board record and loads the assets of its flowers and of the player's level.
  Task<> LoadFlowersPrefabs();
  /// Reads the board record; gives the asset indexes (level - 1) that it and the player's level need.
  std::vector<int> ReadSavedBoard();
  /// Adds the asset indexes of the record's flowers that the list lacks.
  void LoadPrefabs(std::vector<int>& levelsIndex) const;

  /// The coins that the best flowers of the saved board, one for each open pot, earn in so many minutes.
  double CountFlowerRewindForOffer(int minutes) const;

  const std::optional<FlowerStorageSaver>& ReturnCurrentProgress() const { return savedStorageProgress; }
  void UpdateProgressData(FlowerStorageSaver progress) { savedStorageProgress = std::move(progress); }
};

}  // namespace pg
