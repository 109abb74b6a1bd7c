#pragma once

#include "engine/engine.h"
#include "frame/kit/widgets.h"

namespace pg::FlowerDelivery {

/// The dollar balance and its counter on the map. The balance lives in the preference store.
class DollarCurrencyController : public Singleton<DollarCurrencyController> {
 public:
  static int TotalDollarCurrencyValue();
  /// Adds `income` and leaves the counter to the fly animation that the caller plays.
  static void AddIncomeToDollarCurrency(int income);

  explicit DollarCurrencyController(const ui::Counter& counter) : counter_(counter) {}

  void SetAndShowTotalDollarCurrencyValue(int income);
  /// The caller has compared the price with the balance.
  void SpendDollarCurrency(int spendings) { SetAndShowTotalDollarCurrencyValue(-spendings); }
  void SetTotalDollarCurrencyText();
  /// Flies dollars from a canvas point to the counter, which shows the new balance when they land.
  void ShowDollarAnimationWithoutAddingIncome(Vec2 from = {});

 protected:
  void OnCreate() override { SetAndShowTotalDollarCurrencyValue(0); }
  void OnEnable() override;

 private:
  ui::Counter counter_;
};

/// Sells dollars for crystals.
class DollarMarketWindow : public Component {
 public:
  DollarMarketWindow();

 private:
  void BuyDollarCurrency(int crystalPrice, int dollarValue, Vec2 from);
};

}  // namespace pg::FlowerDelivery
