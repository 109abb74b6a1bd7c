#pragma once

#include "events/board/event_board.h"
#include "frame/kit/kit.h"

namespace pg::CommonEventLogic {

/// One of the three buy buttons: the item on offer, its level and what it costs.
class BuyFruitButton : public Button {
 public:
  BuyFruitButton(const EventRules& rules, ui::Tone tone, const ui::Art& payment);

  /// Level 0 locks the button.
  void SetBuyFruitData(int level, std::string price);
  /// Says under the lock from which top level on there is something to buy, by a column of the balance table.
  void ExplainLock(std::span<const int> levelsOnOffer);
  void SetAffordable(bool affordable);
  /// Shows the time in place of the price, and takes no taps, while there is any left.
  void SetCooldown(float secondsLeft);
  bool available() const { return level_ > 0 && affordable_ && !coolingDown_; }
  int level() const { return level_; }

 private:
  void Refresh();

  const EventRules& rules_;
  Object& fruitPanel_;
  Object& blockPanel_;
  Image& fruitImage_;
  Label& levelText_;
  ui::IconText& price_;
  ui::IconText& cooldown_;
  int level_ = 0;
  bool affordable_ = true;
  bool coolingDown_ = false;
};

/// Sells items for the event's currency, for a video and for crystals.
class BuyFruitPanel : public Component {
 public:
  static constexpr int kCrystalPrice = 10;
  static constexpr float kVideoCooldownSeconds = 120;

  BuyFruitPanel(Event& event, EventBoard& board, CurrencyController& currency, EventTutorial& tutorial);

  double ReturnNutPrice() const { return event_.table().price[event_.LevelBoughtByCoins() - 1]; }
  bool CanAfford() const { return ReturnNutPrice() <= currency_.ReturnTotalCurrencyValue(); }

  BuyFruitButton& buyNutsBtn;
  BuyFruitButton& buyADSBtn;
  BuyFruitButton& buyCrystalBtn;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void LoadFruitLevelsToBuy();
  void UpdateBtnStatus() { buyNutsBtn.SetAffordable(CanAfford()); }
  void CountTimeToNextAdsTry();
  /// Tells the player when there is none.
  bool CheckFreeGardenbeds() const;
  void BuyFruitByNut();
  void BuyFruitByAds();
  void BuyingFruitReward();
  void BuyFruitByCrystal();
  void Deliver(int level, std::string_view buyingType);

  Event& event_;
  EventBoard& board_;
  CurrencyController& currency_;
  EventTutorial& tutorial_;
  float adsTimer_ = 0;
};

}  // namespace pg::CommonEventLogic
