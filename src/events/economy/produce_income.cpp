/*
 * Pays out the income of the item in one pot, by a timer and by taps. Update runs the timer while
 * there is an item in play and the event is running; AddCoinsAfterClick pays for a tap and leaves
 * the timer alone. Both take the sum from the balance table by the item's level, hand it to the
 * currency controller and show it with text and particles. The two booster signals change the
 * factors used here: one shortens the time between payouts, the other raises the income of a tap.
 */
#include "events/economy/produce_income.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "core/text/big_sum_formatter.h"
#include "events/boosters/event_booster.h"
#include "frame/kit/kit.h"

namespace pg::CommonEventLogic {
namespace {

constexpr int kPayoutPieces = 2;

// 0.126 becomes 12.6, then 13, then 0.13.
double RoundToHundredths(double value) { return std::nearbyint(value * 100) / 100; }

}  // namespace

ProduceIncome::ProduceIncome(const Event& event, StorageController& pot, CurrencyController& currency)
    : event_(event),
      table_(event.table()),
      pot_(pot),
      currency_(currency),
      incomeTimer_(event.rules.board.firstPayout) {
  particles_ = &object()
                    .AddChild("particles", {0, -110})
                    .Add<ParticleSystem>(ParticleSettings{.sprites = {event.rules.Picture("currency")},
                                                          .life = {0.6f, 0.9f},
                                                          .speed = {330, 560},
                                                          .direction = {-55, 55},
                                                          .size = {44, 60},
                                                          .endScale = 0.7f,
                                                          .gravity = 1300});
  incomeText_ = &ui::Text(object(), "incomeText", "", {}, {}, ui::kLight.Sized(48));

  animator_ = &object().Add<Animator>();
  animator_->Add({.name = "Income", .length = 0.95f, .pose = [&text = incomeText_->object()](float t) {
                    // The sum rises from -170 to -250 while it fades in over the first tenth,
                    // holds, and fades out from 0.7 on.
                    text.position.y = Lerp(-170, -250, Eased(Ease::OutCubic, t));
                    text.alpha = Curve(t, {{0, 0}, {0.1f, 1}, {0.7f, 1}, {1, 0}});
                  }});
  if (event.rules.board.emptyPotInvites) AddInvitation();

  // The signals are shared, so each pot hears every change. A booster sends 1 when it has run out,
  // which restores the plain rate.
  ChangeFruitBoost.Connect(this, [this](float value) { boostValue_ = value; });
  SetForcedTap.Connect(this, [this](float value) { forcedTapValue_ = value; });
}

void ProduceIncome::AddInvitation() {
  Object& invitation = ui::Picture(object(), "invitation", "ui/arrow", {0, -80}, {90, 90}).object();
  invitation.rotation = 90;
  invitation.alpha = 0;
  animator_->Add({.name = "MergeOn",
                  .length = 1.6f,
                  .pose =
                      [&invitation](float t) {
                        invitation.position.y = Lerp(-120, -65, t);
                        invitation.alpha = Curve(t, {{0, 0}, {0.25f, 1}, {0.75f, 1}, {1, 0}});
                      },
                  .loop = true,
                  .flag = "MergeOn",
                  .layer = 1});
}

double ProduceIncome::CountIncomePerSecond() const {
  const FruitController* item = pot_.ItemInPlay();
  if (!item) return 0;
  // With a frequency of 4, a boost of 0.5 and a performance of 3, the cycle is 2 seconds and the
  // income 1.5 per second. Levels count from 1, rows from 0.
  const float cycle = table_.frequency[item->level() - 1] * boostValue_;
  return static_cast<float>(RoundToHundredths(table_.performance[item->level() - 1] / cycle));
}

void ProduceIncome::Update() {
  // The tutorial's hand says when the pot is wanted.
  if (event_.rules.board.emptyPotInvites) animator_->SetFlag("MergeOn", !pot_.IsBusy() && event_.tutorialCompleted());
  FruitController* item = pot_.ItemInPlay();
  // Behind the window that ends the run.
  if (!item || !event_.schedule.running()) return;
  // An empty pot or a stopped event holds the count where it is, and it goes on from there.
  incomeTimer_ -= Time::delta();
  if (incomeTimer_ >= 0) return;
  // The timer is set anew, not added to, so a long frame pays once however late it is. A boost
  // that changes during a count takes effect from the next one.
  incomeTimer_ = table_.frequency[item->level() - 1] * boostValue_;
  const double payout = table_.performance[item->level() - 1];
  // Held to the end of the method, so that it spans the save that the payout sets off.
  const auto steady = Saver::MayWait();
  currency_.SetAndShowCurrencyValue(payout);
  item->PlayIncomeAnimation();
  ShowIncome(payout);
  particles_->settings.burst = kPayoutPieces;
  particles_->Play();
}

void ProduceIncome::AddCoinsAfterClick() {
  FruitController* item = pot_.ItemInPlay();
  if (!item) return;
  // With a factor of 2 and a performance of 3, a tap pays 6.
  const double income = forcedTapValue_ * table_.performance[item->level() - 1];
  PlaySound(ConstantsValues::coinDropSound);
  currency_.SetAndShowCurrencyValue(income);
  // This only feeds the income line; the line above has already added the money.
  currency_.ListenClick(income);
  ShowIncome(income);
  // Half of the number returned, rounded up: 5 gives 3, and 1 still gives 1.
  particles_->settings.burst = (item->ShowCoinsClickAnimation() + 1) / 2;
  particles_->Play();
}

void ProduceIncome::ShowIncome(double income) {
  incomeText_->text = '+' + BigSumFormatter::FormatEveryThirdPower(income);
  animator_->Trigger("Income");
}

}  // namespace pg::CommonEventLogic
