#include "garden/income/soft_currency.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "core/text/big_sum_formatter.h"
#include "frame/kit/text.h"
#include "garden/board/slot_groups.h"
#include "progression/offline/count_extra_coins_and_boxes_controller.h"
#include "progression/quests/daily_quests_system.h"

namespace pg {
namespace {

/// The income line is refreshed this long after the last tap or refresh.
constexpr float kWaitForClick = 0.75f;
constexpr float kCoefPerClick = 0.15f;
constexpr float kNormFont = 45;
constexpr float kMaxFont = 49;
constexpr float kFontPerClick = 1.5f;
constexpr float kGreenPerClick = 0.1f;
constexpr float kMaxGreen = 0.7f;

}  // namespace

SoftCurrency::SoftCurrency(Label& totalSoftCurrencyText, Label& softCurrencyPerSecondText)
    : totalSoftCurrencyText_(totalSoftCurrencyText),
      softCurrencyPerSecondText_(softCurrencyPerSecondText),
      normColor_(softCurrencyPerSecondText.color) {}

void SoftCurrency::OnCreate() {
  CountExtraCoinsAndBoxesController::instance->CountExtraIncome();
  LoadSoftCurrency();
}

void SoftCurrency::OnEnable() {
  Listen(AddSoftCoins, &SoftCurrency::SetTotalSoftCurrencyValue);
  Listen(CountExtraCoinsAndBoxesController::instance->CountExtraSoftCurrency, &SoftCurrency::LoadSoftCurrency);
}

void SoftCurrency::OnStart() { RestIncomeLine(); }

void SoftCurrency::Update() {
  sinceClick_ += Time::delta();
  if (sinceClick_ > kWaitForClick) RestIncomeLine();
}

void SoftCurrency::SetAndSaveBalance(double coins) {
  totalSoftCurrencyValue_ = std::min(coins, std::numeric_limits<double>::max());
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
  if (std::exchange(softCurrencyPerSecondValue_, rate) == rate && !softCurrencyPerSecondText_.text.empty()) return;
  ui::SetKey(softCurrencyPerSecondText_, "income_per_sec", {BigSumFormatter::FormatEveryThirdPower(rate)});
}

void SoftCurrency::RestIncomeLine() {
  sinceClick_ = coef_ = 0;
  SetAndShowSoftIncomePerSecond(0);
  softCurrencyPerSecondText_.color = normColor_;
  ShowLineAtFont(kNormFont);
}

void SoftCurrency::ShowLineAtFont(float font) {
  font_ = font;
  // The label's own size belongs to the language's font settings.
  softCurrencyPerSecondText_.object().scale = Vec2::All(font / kNormFont);
}

void SoftCurrency::ListenClick(double income) {
  sinceClick_ = 0;
  coef_ = std::min(coef_ + kCoefPerClick, 1.0f);
  const int touches = Input::Get().touchCount();
  SetAndShowSoftIncomePerSecond(coef_ * income * (touches >= 2 ? 1 + touches / 10.0 : 1));
  if (font_ > kMaxFont) return;
  ShowLineAtFont(font_ + kFontPerClick);
  float& green = softCurrencyPerSecondText_.color.g;
  green = green < kMaxGreen ? green + kGreenPerClick : kMaxGreen;
}

}  // namespace pg
