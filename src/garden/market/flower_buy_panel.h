#pragma once

#include "engine/engine.h"

namespace pg {

namespace ui {
class GlossyButton;
}

/// One row of the market.
class FlowerBuyPanel : public Component {
 public:
  /// `marketWindow` gives way when the crystal shop opens.
  explicit FlowerBuyPanel(Object& marketWindow);

  void BuyBySoftCurrency(int level) { Offer(level, Sale::Coins, 0); }
  void BuyByHardCurrency(int level, int price) { Offer(level, Sale::Crystals, price); }
  void BlockBtn(int level) { Offer(level, Sale::None, 0); }
  void BuyFlower();

  /// The flower level that it sells.
  int idPanel() const { return idPanel_; }

 protected:
  void OnEnable() override;

 private:
  enum class Sale { None, Coins, Crystals };

  void Offer(int level, Sale sale, int hardPrice);
  void ShowFlower();
  void SetFlowerPrice();
  void CheckIfSoftCurrencyEnoughToBuy();
  void BuyWithCrystals();

  Object& marketWindow_;
  Image& card_;
  Image& flowerImage_;
  Label& description_;
  Label& earningsPerSec_;
  ui::GlossyButton& buyBtn_;
  int idPanel_ = 1;
  Sale sale_ = Sale::None;
  int hardPrice_ = 0;
};

/// The market's window, which opens on the best flowers that coins can buy.
class MarketWindowController : public Component {
 public:
  MarketWindowController();

 protected:
  void OnEnable() override { SetSuitableFlowerForBuying(); }

 private:
  void SetSuitableFlowerForBuying();

  ScrollView* list_ = nullptr;
};

}  // namespace pg
