#pragma once

#include "engine/engine.h"
#include "shop/purchase/products.h"

namespace pg {

/// Shows what has just been granted. It is made for one grant and destroyed when it closes.
class SuccessPurchaseWindow : public Component {
 public:
  /// `sum` is the coins of an offer, or the amount of `eventCurrency` that a rewind paid.
  SuccessPurchaseWindow(const Product& product, double sum, const Sprite& eventCurrency);

  /// The grant has credited the amount already; the flight only leads to its counter being redrawn.
  void CloseSuccessPurchaseWindowAndShowReward();

  Signal<> closed;

 private:
  void Close();

  const Product& product_;
};

/// The layer of success windows. It shows the oldest, and is hidden while it has none.
class SuccessPurchaseLayer : public Component {
 public:
  SuccessPurchaseLayer();
  void SpawnSuccessPurchaseWindow(const Product& product, double sum = 0, const Sprite& eventCurrency = {});

 private:
  void ShowOldest();
};

}  // namespace pg
