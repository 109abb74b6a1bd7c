#pragma once

#include <vector>

#include "garden/board/slot.h"

namespace pg {

/// Answers questions about the beds.
class FlowerbedsController : public Singleton<FlowerbedsController> {
 public:
  /// The beds that come with the best offer or with VIP membership.
  static constexpr std::array kVipBeds{13, 14};

  explicit FlowerbedsController(const Object& flowerbedsParent);

  int CountOpenedFlowerbeds() const;
  /// Less the VIP beds.
  int CountEarnedFlowerbeds() const;
  /// For each bed: locked or occupied.
  std::vector<bool> CheckIsBusyFlowerbeds() const;
  bool CheckFreeFlowerbeds() const { return ReturnFreeFlowerbedObject() != nullptr; }
  Flowerbed* ReturnFreeFlowerbedObject() const;
  /// The levels on the beds, boxes included, lowest first.
  std::vector<int> ReturnLevelOfFlowersInFlowerbeds() const;
  /// The level that each bed holds or held last.
  std::vector<int> CheckAllLevelsInFlowerbeds() const;
  bool CheckIfBoxesExist() const;
  Flowerbed* ReturnFlowerbedByLevel(int level) const;
  /// 0 when no level opens a further bed.
  int ReturnNextLvlForOpeningFlowerbed() const;
  double CountFlowerIncomeFromFlowerbeds() const;

  const std::vector<Flowerbed*> flowersbedsArray;
};

/// Answers questions about the pots.
class FlowerPotsController : public Singleton<FlowerPotsController> {
 public:
  /// The pot that comes with the best offer or with VIP membership.
  static constexpr std::array kVipPots{8};

  explicit FlowerPotsController(const Object& flowerPotsParent);

  int CountOpenedFlowerpots() const;
  /// Less the VIP pot.
  int CountEarnedFlowerpots() const;
  /// For each pot: locked or occupied.
  std::vector<bool> CheckIsBusyFlowerpots() const;
  FlowerPot* ReturnFreeFlowerpotObject() const;
  bool CheckIfAnyFlowerStayInFlowerpot() const;
  /// With every booster and bonus.
  double CountTotalSoftIncomePerSecond() const;
  /// Coins a second by the balance table alone.
  double CountRewindIncomeFromFlowerPots() const;
  /// Lowest first.
  std::vector<int> ReturnLevelOfFlowersInFlowerPots() const;
  /// The level that each pot holds or held last.
  std::vector<int> CheckAllLevelsInFlowerPots() const;
  FlowerPot* ReturnFlowerpotByLevel(int level) const;
  /// 0 when no level opens a further pot.
  int ReturnNextLvlForOpeningFlowerpot() const;

  const std::vector<FlowerPot*> flowersPotsArray;
};

}  // namespace pg
