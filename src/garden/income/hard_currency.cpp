/*
 * Changes the stored crystal balance and keeps its counter up to date. The changes made here go
 * through AddCrystals, which reads the store, adds, clamps and writes back. The component keeps no
 * copy of the balance, so a counter is right again once its text is set anew.
 */
#include "garden/income/hard_currency.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "core/text/big_sum_formatter.h"
#include "frame/kit/kit.h"
#include "frame/windows/ui_manager_system.h"
#include "garden/game_events.h"
#include "garden/income/fly_animations.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {
namespace {

constexpr float kCounterWidth = 290;

void AddCrystals(int64_t change) {
  using Int = std::numeric_limits<int>;
  // The sum is made in 64 bits and then clamped, so a balance of 2147483647 plus 5 stays at
  // 2147483647 instead of overflowing.
  const int64_t total = std::clamp<int64_t>(HardCurrency::TotalHardCurrencyValue() + change, Int::min(), Int::max());
  Saver::SetData(ConstantsValues::totalHardValueKey, static_cast<int>(total));
}

}  // namespace

void HardCurrency::InvokeChangingHardCurrency(int hardValue, int dollarValue) {
  // Nothing is taken here directly: the crystals go when an enabled HardCurrency hears the signal.
  buyDollarCurrency.Emit(hardValue, dollarValue);
  GameAnalyticsController::LogSpendHard(fmt::format("{}_banknot", dollarValue), hardValue);
}

int HardCurrency::TotalHardCurrencyValue() { return Saver::GetData(ConstantsValues::totalHardValueKey); }

void HardCurrency::SetHardCurrencyValue(int income) { AddCrystals(income); }

void HardCurrency::OnEnable() {
  Listen(buyDollarCurrency, [this](int hardValue, int) { SpendHardCurrency(hardValue); });
  Listen(GameEvents::SkipTimer, &HardCurrency::SkipTimer);
  Listen(GameEvents::OpenMarket, &HardCurrency::OpenMarket);
}

// Adding nothing makes the key exist from the first run on.
void HardCurrency::OnStart() {
  AddCrystals(0);
  SetTotalHardCurrencyText();
}

void HardCurrency::SpendHardCurrency(int spendings) {
  // Widened before the minus, because the negative of the smallest int does not fit an int.
  AddCrystals(-int64_t{spendings});
  SetTotalHardCurrencyText();
}

void HardCurrency::SkipTimer(int price) {
  // A balance equal to the price is enough: 50 crystals pay a price of 50 and leave 0. When short,
  // nothing is taken.
  if (TotalHardCurrencyValue() < price) return OpenMarket(true);
  SpendHardCurrency(price);
}

void HardCurrency::OpenMarket(bool status) {
  // Without a shop window assigned, the request does nothing.
  if (marketWindow) marketWindow->SetActive(status);
}

void HardCurrency::SetTotalHardCurrencyText() {
  if (totalHardCurrencyText)
    totalHardCurrencyText->text = BigSumFormatter::FormatEveryThirdPower(TotalHardCurrencyValue());
}

Object& AddCrystalCounter(Object& scripts, Object& parent, Vec2 at, bool plus) {
  const BuildScope building;
  const ui::Counter counter =
      ui::AddCounter(parent, "crystalCounter", "ui/crystal", at, plus ? kCounterWidth : kCounterWidth - 40, plus);
  HardCurrency& crystals = scripts.Add<HardCurrency>();
  crystals.totalHardCurrencyText = counter.label;
  counter.root.Add<CrystalFlyAnimController>(crystals, counter.icon.object());
  // Hands over the function, not its result, so the manager reads the balance of the moment it
  // asks.
  if (auto* manager = scripts.Get<UIManagerSystem>()) manager->crystalBalance = HardCurrency::TotalHardCurrencyValue;
  return counter.root;
}

}  // namespace pg
