#pragma once

#include <vector>

#include "engine/engine.h"

namespace pg {

class FlowerBuyPanel;

/// The flower market: the one source of flower prices, and the count of purchases that drives them.
class MarketWindow : public Singleton<MarketWindow> {
 public:
  static constexpr int kRows = 30;

  /// A purchase, the discount or a reset has changed prices.
  static inline Signal<> ChangeQuickBuyPrice;
  /// A flower of this level has been paid for with coins, in the market or by quick buy; its price has already risen.
  static inline Signal<int> boughtWithCoins;

  /// The highest flower level that coins buy at the player's level.
  static int MaxLevelForCoins();
  /// The highest and the lowest level on show.
  static int CountLastIndex();
  static int CountStartIndex(int last);

  double CountCurrentPrice(int level) const;
  /// Pays the current price and drops the box. The caller has tested for the coins and for a free bed.
  void BuyWithCoins(int level);
  /// Numbers the rows for the player's level, and puts each on sale for coins, for crystals or not at all.
  void MakeBuyBtnsInteractableByMaxFlowerLevel();
  void SaveMarketPrice() const;
  void ResetPrice();
  void MakeExtraDiscount(float value);

  /// Coin purchases by flower level - 1.
  std::vector<int> countOfFlowerBuying;
  std::vector<FlowerBuyPanel*> flowerBuyPanel;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  float extraDiscountValue_ = 1;
};

}  // namespace pg
