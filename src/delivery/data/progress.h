#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/records/records.h"
#include "delivery/data/level_data.h"
#include "engine/engine.h"

namespace pg::FlowerDelivery {

/// Which levels are open and won, and with how many stars. Entry n - 1 belongs to level n.
class DeliveryLevelProgressController : public Singleton<DeliveryLevelProgressController> {
 public:
  static constexpr int kLevelsBeforeUpgrades = 3;

  /// The record file, or its backup when the file is missing; nothing without either.
  static std::optional<DeliveryLevel> StoredRecord();
  /// Reads the stored record; without one, only level 1 is open.
  void Reload();
  /// Takes over a record from elsewhere, such as the cloud, and stores it.
  void Restore(const DeliveryLevel& record);
  DeliveryLevel Record() const { return {openLevel, completedLevel, stars}; }

  void SetDefaultProgress();
  void MakeLevelCompleted(int level, int starCount);
  void OpenAllLevels();
  /// The length of the unbroken run of won levels from level 1.
  int ReturnNumberOfCompletedLevels() const;
  bool UpgradesAreOpen() const { return ReturnNumberOfCompletedLevels() >= kLevelsBeforeUpgrades; }

  std::vector<bool> openLevel;
  std::vector<bool> completedLevel;
  std::vector<int> stars;
  /// Starts and restarts in this run of the game, for analytics.
  std::array<int, kLevelCount> attempts{};
  /// Asks the map to open the upgrade window when it is next shown.
  bool openInventory = false;

 protected:
  void OnCreate() override;

 private:
  void Take(DeliveryLevel record);
  void Save() const;
};

inline DeliveryLevelProgressController& Progress() { return *DeliveryLevelProgressController::instance; }

}  // namespace pg::FlowerDelivery
