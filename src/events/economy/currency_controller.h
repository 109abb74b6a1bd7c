#pragma once

#include "events/run/event.h"
#include "garden/income/tap_streak.h"

namespace pg::CommonEventLogic {

/// The balance of the event's own currency and its counter, with the income line that swells under quick taps.
class CurrencyController : public Component {
 public:
  explicit CurrencyController(Event& event);

  double ReturnTotalCurrencyValue() const { return total_; }
  /// Adds `income` and leaves the counter to the fly animation that the caller plays.
  void SetCurrencyValue(double income);
  void SetAndShowCurrencyValue(double income);
  /// The caller has compared the price with the balance.
  void SpendCurrency(double price) { SetAndShowCurrencyValue(-price); }
  void SetTotalCurrencyText();

  /// Flies the currency from a canvas point to the counter, which shows the new balance when it lands.
  void ShowNutAnimationWithoutAddingIncome(Vec2 from = {});
  /// The same with a few pieces and no sound, for the sale of one item.
  void ShowSaleAnimation(Vec2 from);

  /// A tap on a potted item has paid this much.
  void ListenClick(double income);

  /// What the pots earn each second.
  std::function<double()> incomePerSecond;
  Signal<> ChangeCurrency;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void Save() const;
  void ShowIncomePerSecond(double incomeFromClick);
  void ScaleIncomeLine();
  void Fly(Vec2 from, int pieces);

  Event& event_;
  Image* icon_;
  Label* totalText_;
  Label* perSecondText_;
  double total_ = 0;
  TapStreak streak_;
};

}  // namespace pg::CommonEventLogic
