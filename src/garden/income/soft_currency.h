#pragma once

#include "engine/engine.h"
#include "garden/income/tap_streak.h"

namespace pg {

/// The coin balance with its counter and its income line. Every change is stored at once.
class SoftCurrency : public Singleton<SoftCurrency> {
 public:
  /// Coins to add, if the garden is loaded.
  static inline Signal<double> AddSoftCoins;
  static inline Signal<> ChangeSoftCurrency;
  static void InvokeAddingSoftIncome(double income) { AddSoftCoins.Emit(income); }

  SoftCurrency(Label& totalSoftCurrencyText, Label& softCurrencyPerSecondText);

  double TotalSoftCurrencyValue() const { return totalSoftCurrencyValue_; }
  double SoftCurrencyPerSecondValue() const { return softCurrencyPerSecondValue_; }

  /// Adds `income` and leaves the counter to the fly animation that the caller plays.
  void SetTotalSoftCurrencyValue(double income);
  /// Adds what a potted flower has paid, and shows it.
  void SetAndShowTotalSoftCurrencyValueFromFlower(double income);
  /// The caller has compared the price with the balance.
  void SpendSoftCurrency(double spendings);
  void ResetSoftCurrency();
  /// Takes the stored balance, after someone else has changed that.
  void LoadSoftCurrency();
  void SetTotalSoftCurrencyText();
  /// Swells the income line for a tap on a flower that pays `income`.
  void ListenClick(double income);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void Update() override;

 private:
  void SetAndSaveBalance(double coins);
  void SetAndShowSoftIncomePerSecond(double incomeFromClick);
  void RestIncomeLine();
  void ScaleIncomeLine();

  Label& totalSoftCurrencyText_;
  Label& softCurrencyPerSecondText_;
  double totalSoftCurrencyValue_ = 0;
  double softCurrencyPerSecondValue_ = 0;
  Color normColor_;
  TapStreak streak_;
};

}  // namespace pg
