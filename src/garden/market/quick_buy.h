#pragma once

#include "engine/engine.h"

namespace pg {

/// The button that buys the highest flower that coins can buy.
class QuickBuy : public Singleton<QuickBuy> {
 public:
  /// Builds the button under `parent`.
  QuickBuy(Object& parent, Vec2 at);

  void SetCurrentFlowerForSellingInfo();
  void SetPriceAndCheckEnoughMoney();
  void UpdateBtnStatus();
  void BuyFlower();

  Button& quickBuyBtn;
  int currentLevel = 1;
  double currentPrice = 0;

 protected:
  void OnStart() override;

 private:
  void CheckBuyTutorial();

  Image* flowerImage_ = nullptr;
  Label* currentLevelText_ = nullptr;
  Label* currentPriceText_ = nullptr;
};

}  // namespace pg
