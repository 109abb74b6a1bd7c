#pragma once

#include "core/records/records.h"
#include "engine/engine.h"

namespace pg {

struct TotalCloudSaver;

/// Owns the board: builds it from its record, opens its slots and saves it.
class OpenFlowerStorage : public Singleton<OpenFlowerStorage> {
 public:
  /// The level that opens two pots at once.
  static constexpr int kTwoPotsLevel = 3;

  /// The board of a new game.
  static FlowerStorageSaver DefaultBoard();

  /// Writes the board as it stands to its main file or its backup.
  void SetOpenedAndBusyFlowerBedForSaving(bool isBackup = false);
  /// Opens what the player's new level brings.
  void OpenNewFlowerbedsAndFlowerPots();
  void OpenExtraFlowerbed();
  void OpenExtraFlowerpot();
  void OpenFlowerbedsByVIPMembership();
  int CountOpenedFlowerbeds() const;

  /// Saves a starting board on the slots that are open. The old flowers stay in sight, out of play, until the next
  /// step.
  void ResetProgress();
  void DestroyAndCreateFlowersForReset();
  /// Stores the board of a cloud record, while the garden is not loaded. False when it could not be written.
  static bool SetNewStorageData(const TotalCloudSaver& cloudSaver);

  /// As last saved or loaded.
  const FlowerStorageSaver& record() const { return record_; }

  /// The player levels at which a level-up last opened a bed and a pot.
  int lastOpenedFlowerbed = 0;
  int lastOpenedFlowerpot = 0;
  int countOfOpenedFlowerpotsOn3Lvl = 0;

  /// What a tap on a locked slot shows.
  Handle<Object> extraFlowerbedWindow;
  Handle<Object> extraFlowerpotWindow;
  Handle<Object> bestOfferWindow;

 protected:
  void OnStart() override;

 private:
  void LoadRecord();
  void BuildFromRecord();
  void ReadSlots();
  void WriteMainFile();
  void SaveBothFiles();

  FlowerStorageSaver record_;
  /// While false the record is ahead of the slots, and is not refreshed from them.
  bool slotsAreCurrent_ = false;
};

}  // namespace pg
