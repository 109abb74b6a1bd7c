#pragma once

#include <vector>

#include "delivery/beds/plant.h"
#include "engine/engine.h"
#include "events/bin.h"

namespace pg::FlowerDelivery {

/// One bed: closed, empty, weeded or holding a plant.
class FieldPotController : public Component {
 public:
  explicit FieldPotController(CommonEventLogic::DeleteBtnController& sceneBin);

  void OpenFlowerField();
  void SpawnSprout(int flowerIndex);
  void DeleteFlower();
  void SpawnWeed();
  void CleanWeed();
  void SpawnBug();
  void CleanBugs();
  void WaterFlower();
  /// Shows or hides the drop that marks a watered plant.
  void SetGrowTrigger(bool status) { growTrigger_.SetActive(status); }

  bool isOpen() const { return isOpen_; }
  bool isWeed() const { return isWeed_; }
  bool isBusy() const { return plant_.get() != nullptr; }
  /// A seed or a weed can take root here.
  bool IsFree() const { return isOpen_ && !isWeed_ && !isBusy(); }
  /// Its plant is still growing and has not been watered.
  bool CheckExistingFlower() const { return isBusy() && !plant_->readyToMove() && !plant_->isWatering(); }
  bool CheckFlowerReadyToMove() const { return isBusy() && plant_->readyToMove(); }
  bool CheckBuggedFlower() const { return isBusy() && plant_->isBug(); }
  /// Null on a bed without a plant.
  Plant* ReturnFlowerInField() const { return plant_.get(); }

  CommonEventLogic::DeleteBtnController& bin;

 private:
  Image& picture_;
  Object& flowerPanel_;
  Object& weedObj_;
  Object& growTrigger_;
  Handle<Plant> plant_;
  bool isOpen_ = false;
  bool isWeed_ = false;
};

/// The level's beds, as many of them open as the player has bought.
class FieldsSystem : public Component {
 public:
  FieldsSystem(Object& parent, CommonEventLogic::DeleteBtnController& bin);

  void ReturnFlowersToFieldPosition();

  using Test = bool (FieldPotController::*)() const;
  /// Null when no bed passes the test.
  FieldPotController* First(Test test) const;
  FieldPotController* Last(Test test) const;

  std::vector<FieldPotController*> fields;

 private:
  void OpenFields();
};

}  // namespace pg::FlowerDelivery
