/*
 * Keeps the balance of an event's currency and shows it with the income per second. Every change
 * goes through SetCurrencyValue, which saves the new total and then tells the listeners; the
 * counter's text is written separately, at once or when flying icons land. Taps feed a streak that
 * sets the colour and size of the income line until it comes to rest.
 */
#include "events/economy/currency_controller.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "core/text/big_sum_formatter.h"
#include "frame/kit/kit.h"

namespace pg::CommonEventLogic {
namespace {

constexpr Color kNormColor = ui::kBrown;
constexpr int kRewardPieces = 10;
constexpr int kSalePieces = 3;

}  // namespace

CurrencyController::CurrencyController(Event& event) : event_(event) {
  ui::Card(object(), "plate", {}, {490, 156});
  icon_ = &ui::Picture(object(), "icon", event.rules.Picture("currency"), {-172, -6}, {112, 112});
  totalText_ = &ui::Text(object(), "total", "", {56, -36}, {340, 68}, ui::kHeading.Sized(54).Colored(ui::kInk));
  perSecondText_ = &ui::Text(object(), "perSecond", "", {56, 26}, {340, 62}, ui::kBody.Sized(TapStreak::kNormFont));
  perSecondText_->style.wrap = false;

  // Must come before the balance is read, or a sum that the offline count puts in the store would
  // be missed here.
  event.progress.CountOfflineIncome();
  total_ = Saver::GetDouble(event.rules.progress.balance, EventProgress::kStartingBalance);
  event.GetLevelUpCoinsReward.Connect(this, &CurrencyController::SetAndShowCurrencyValue);
}

void CurrencyController::OnStart() {
  // Adding 0 fills the counter and also emits ChangeCurrency, so listeners start from the loaded
  // balance.
  SetAndShowCurrencyValue(0);
  ShowIncomePerSecond(0);
}

void CurrencyController::SetCurrencyValue(double income) {
  // A purchase arrives as a negative income, and nothing here stops the total at 0.
  total_ += income;
  Save();
  ChangeCurrency.Emit();
}

void CurrencyController::SetAndShowCurrencyValue(double income) {
  SetCurrencyValue(income);
  SetTotalCurrencyText();
}

void CurrencyController::SetTotalCurrencyText() { totalText_->text = BigSumFormatter::FormatEveryThirdPower(total_); }

void CurrencyController::Save() const {
  if (event_.MaySave()) Saver::SetDouble(event_.rules.progress.balance, total_);
}

void CurrencyController::ShowNutAnimationWithoutAddingIncome(Vec2 from) {
  PlaySound(ConstantsValues::coinsFlySound);
  Fly(from, kRewardPieces);
}

void CurrencyController::ShowSaleAnimation(Vec2 from) { Fly(from, kSalePieces); }

void CurrencyController::Fly(Vec2 from, int pieces) {
  // The text is made from the total at landing, so it includes whatever was earned or spent during
  // the flight.
  ui::FlyIcons(icon_->sprite, icon_->object(),
               {.from = from, .count = pieces, .landed = Guard(this, [this] { SetTotalCurrencyText(); })});
}

void CurrencyController::ListenClick(double income) {
  // Tap also sets the label's colour and moves the streak's font on, so the scaling has to follow
  // it.
  ShowIncomePerSecond(streak_.Tap(income, perSecondText_->color));
  ScaleIncomeLine();
}

void CurrencyController::Update() {
  if (!streak_.Rest()) return;
  ShowIncomePerSecond(0);
  perSecondText_->color = kNormColor;
  ScaleIncomeLine();
}

void CurrencyController::ShowIncomePerSecond(double incomeFromClick) {
  // With pots at 12 per second, a tap that paid 5 shows 17. incomePerSecond must be set before
  // OnStart, as calling an empty std::function throws.
  const std::string amount = BigSumFormatter::FormatEveryThirdPower(incomePerSecond() + incomeFromClick);
  ui::SetKey(*perSecondText_, "income_per_sec", {amount});
}

// The label's own size, and the thickening of its letters that goes with it, belong to the language's font settings.
void CurrencyController::ScaleIncomeLine() {
  perSecondText_->object().scale = Vec2::All(streak_.font() / TapStreak::kNormFont);
}

}  // namespace pg::CommonEventLogic
