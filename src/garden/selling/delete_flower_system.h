#pragma once

#include "engine/engine.h"

namespace pg {

class FlowerController;

/// Sells flowers. While one is held, the sell zone takes the place of the quick-buy button.
class DeleteFlowerSystem : public Singleton<DeleteFlowerSystem> {
 public:
  /// Builds the sell zone beside `quickBuyBtn`.
  explicit DeleteFlowerSystem(Object& quickBuyBtn);

  static double CountSellPrice(int level);

  /// Prices a flower that has been pressed, and shows the sell zone if the finger is still down after `delayTime`.
  void MakeDeleteBtnActive(float delayTime, int level);
  void MakeQuickBuyBtnActive();
  bool CheckActiveBuyBtn() const { return quickBuyBtn_.active(); }
  /// Sells a flower dropped on the zone at once, or sends it back during a tutorial step.
  void OpenDeleteFlowerWindow(FlowerController& flower);
  /// Greys the rewind button when the last flower has left the pots, and brings it back.
  static void CheckDeletingFlower();

 private:
  void ShowSellZone(bool shown);
  void DeleteCurrentFlower(FlowerController& flower);

  Object& quickBuyBtn_;
  Object& deleteBtn_;
  Label* flowerPriceText_ = nullptr;
  RoutineHandle showDeleteBtn_;
  double flowerPrice_ = 0;
};

}  // namespace pg
