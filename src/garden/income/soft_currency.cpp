/*
 * Owns the coin balance in memory, mirrors it to the store, and draws the counter and the income
 * line. Gains and spendings pass through SetAndSaveBalance, which also signals the change, while
 * the counter text is refreshed separately so that a fly animation can delay it. The income line
 * shows the steady rate of the pots plus a share of recent taps, and a TapStreak decides how large
 * that share is and when it ends.
 */
#include "garden/income/soft_currency.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "core/text/big_sum_formatter.h"
#include "frame/kit/text.h"
#include "garden/board/slot_groups.h"
#include "progression/offline/count_extra_coins_and_boxes_controller.h"
#include "progression/quests/daily_quests_system.h"

namespace pg {

SoftCurrency::SoftCurrency(Label& totalSoftCurrencyText, Label& softCurrencyPerSecondText)
    : totalSoftCurrencyText_(totalSoftCurrencyText),
      softCurrencyPerSecondText_(softCurrencyPerSecondText),
      normColor_(softCurrencyPerSecondText.color) {}

void SoftCurrency::OnCreate() {
  // Must come before the load, so that coins this call puts in the store are part of the balance
  // read next.
  CountExtraCoinsAndBoxesController::instance->CountExtraIncome();
  LoadSoftCurrency();
}

void SoftCurrency::OnEnable() {
  Listen(AddSoftCoins, &SoftCurrency::SetTotalSoftCurrencyValue);
  Listen(CountExtraCoinsAndBoxesController::instance->CountExtraSoftCurrency, &SoftCurrency::LoadSoftCurrency);
}

void SoftCurrency::OnStart() { RestIncomeLine(); }

void SoftCurrency::Update() {
  // At rest this comes true again after each waiting time, not each frame, which also lets the
  // line pick up a changed steady rate.
  if (streak_.Rest()) RestIncomeLine();
}

void SoftCurrency::SetAndSaveBalance(double coins) {
  // A sum that overflows to infinity is held at the largest double.
  totalSoftCurrencyValue_ = std::min(coins, std::numeric_limits<double>::max());
  // Emitted after the member is set, because listeners such as the market rows read the balance
  // back from here.
  ChangeSoftCurrency.Emit();
  Saver::SetDouble(ConstantsValues::totalSoftValueKey, totalSoftCurrencyValue_);
}

void SoftCurrency::SetTotalSoftCurrencyValue(double income) { SetAndSaveBalance(totalSoftCurrencyValue_ + income); }

void SoftCurrency::SetAndShowTotalSoftCurrencyValueFromFlower(double income) {
  SetTotalSoftCurrencyValue(income);
  SetTotalSoftCurrencyText();
  DailyQuestsSystem::instance->AddIncomeToQuest(income);
}

void SoftCurrency::SpendSoftCurrency(double spendings) {
  SetAndSaveBalance(totalSoftCurrencyValue_ - spendings);
  SetTotalSoftCurrencyText();
}

void SoftCurrency::ResetSoftCurrency() {
  totalSoftCurrencyValue_ = 0;
  Saver::SetDouble(ConstantsValues::totalSoftValueKey, 0);
  SetTotalSoftCurrencyText();
}

void SoftCurrency::LoadSoftCurrency() {
  totalSoftCurrencyValue_ = Saver::GetDouble(ConstantsValues::totalSoftValueKey);
  ChangeSoftCurrency.Emit();
  SetTotalSoftCurrencyText();
}

void SoftCurrency::SetTotalSoftCurrencyText() {
  totalSoftCurrencyText_.text = BigSumFormatter::FormatEveryThirdPower(totalSoftCurrencyValue_);
}

void SoftCurrency::SetAndShowSoftIncomePerSecond(double incomeFromClick) {
  const double rate = FlowerPotsController::instance->CountTotalSoftIncomePerSecond() + incomeFromClick;
  // Formatting is skipped while the rate is unchanged. The test for empty text is needed at the
  // start, when a rate of 0 equals the initial 0 and the line would stay blank.
  if (std::exchange(softCurrencyPerSecondValue_, rate) == rate && !softCurrencyPerSecondText_.text.empty()) return;
  ui::SetKey(softCurrencyPerSecondText_, "income_per_sec", {BigSumFormatter::FormatEveryThirdPower(rate)});
}

void SoftCurrency::RestIncomeLine() {
  SetAndShowSoftIncomePerSecond(0);
  softCurrencyPerSecondText_.color = normColor_;
  ScaleIncomeLine();
}

// At rest the scale is 45 / 45 = 1, and after one tap 46.5 / 45, about 1.03.
void SoftCurrency::ScaleIncomeLine() {
  // The label's own size belongs to the language's font settings.
  softCurrencyPerSecondText_.object().scale = Vec2::All(streak_.font() / TapStreak::kNormFont);
}

void SoftCurrency::ListenClick(double income) {
  // Tap raises the font size and changes the colour, so it must run before the scaling.
  SetAndShowSoftIncomePerSecond(streak_.Tap(income, softCurrencyPerSecondText_.color));
  ScaleIncomeLine();
}

}  // namespace pg
