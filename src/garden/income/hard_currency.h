#pragma once

#include "engine/engine.h"

namespace pg {

/// The crystal balance and its counter, in any scene. The balance lives in the preference store and stops at the limits
/// of an int.
class HardCurrency : public Singleton<HardCurrency> {
 public:
  /// Crystals to pay and dollars to credit. This class takes the crystals; the dollar balance listens for its part.
  static inline Signal<int, int> buyDollarCurrency;
  /// The caller has tested that the crystals are there.
  static void InvokeChangingHardCurrency(int hardValue, int dollarValue);

  static int TotalHardCurrencyValue();
  /// Adds `income` and leaves the counter to the fly animation that the caller plays, or to SetTotalHardCurrencyText.
  /// Whoever pays crystals pays them here, once; a counter only shows the balance.
  static void SetHardCurrencyValue(int income);

  /// The caller has compared the price with the balance.
  void SpendHardCurrency(int spendings);
  /// Pays `price`, or shows the crystal shop when crystals are short.
  void SkipTimer(int price);
  void OpenMarket(bool status);
  void SetTotalHardCurrencyText();

  Handle<Label> totalHardCurrencyText;
  /// The crystal shop.
  Handle<Object> marketWindow;

 protected:
  void OnEnable() override;
  void OnStart() override;
};

/// Puts a `HardCurrency` on `scripts` and builds its counter, which carries the `CrystalFlyAnimController`. It is 250 x
/// 88, or 290 wide with its "plusBtn".
Object& AddCrystalCounter(Object& scripts, Object& parent, Vec2 at, bool plus = false);

}  // namespace pg
