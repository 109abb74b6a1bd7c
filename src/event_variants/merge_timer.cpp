/*
 * Counts a merge down by the device's clock and emits `finished` when the wait is over or has been
 * paid off. Update and SkipTimer both read the time through CountSecondsLeft, so price, text and
 * end agree on one value, secondsLeft_. Taking the bell away is left to whoever listens to
 * `finished`.
 */
#include "event_variants/merge_timer.h"

#include "core/text/time_converter.h"
#include "events/event_art.h"
#include "garden/game_events.h"
#include "garden/income/hard_currency.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg::CommonEventLogic {
namespace {

constexpr float kSecondsPerCrystal = 60;

}  // namespace

// SecondsToRipen reads start_ and mergeTime_, so both must stay declared before secondsLeft_.
// Levels count from 1, the table from 0.
MergeTimer::MergeTimer(const Event& event, int level, DateTime start)
    : event_(event),
      level_(level),
      start_(start),
      mergeTime_(event.table().mergeTime[level - 1]),
      secondsLeft_(SecondsToRipen()) {
  Object& bell = object().AddChild("bell", {0, -10});
  Image& coming = ui::Picture(bell, "coming", event.rules.ItemPicture(level), {0, 10}, {108, 108});
  ui::Pulse(coming.object());
  ui::Picture(bell, "glass", "events/merge_timer", {}, {186, 195});
  ui::Sparkles(bell, {}, {120, 110}).settings.rate = 2;
  AddLevelTag(bell, {58, 32}).text = std::to_string(level);
  timerText_ =
      &ui::Text(ui::Tag(bell, "time", {0, -70}, {140, 58}), "timerText", "", {0, -1}, {}, ui::kLight.Sized(32));
  Object& skip = ui::Picture(bell, "skip", "ui/pill", {0, 92}, {170, 88}).object();
  skip.scale = Vec2::All(0.75f);
  price_ = &ui::Amount(skip, "price", "ui/crystal", "", {0, -2}, {146, 58}, ui::kHeading.Sized(46));
  ui::Pop(bell);

  object().Add<Button>().clicked.Connect(this, &MergeTimer::SkipTimer);
  Show();
}

// With 150 seconds left, 150 / 60 is cut to 2 and one is added, which makes 3 crystals.
int MergeTimer::CountPrice() const {
  return event_.tutorialCompleted() ? static_cast<int>(secondsLeft_ / kSecondsPerCrystal) + 1 : 0;
}

float MergeTimer::SecondsToRipen() const {
  const double elapsed = std::max(0.0, (DateTime::Now() - start_).TotalSeconds());
  return static_cast<float>(std::max(0.0, mergeTime_ - elapsed));
}

// If 40 seconds were left and the clock now says 70, it stays at 40.
float MergeTimer::CountSecondsLeft() { return secondsLeft_ = std::min(secondsLeft_, SecondsToRipen()); }

void MergeTimer::Update() {
  // Behind the window that ends the run.
  if (!event_.schedule.running()) return;
  CountSecondsLeft() > 0 ? Show() : finished.Emit();
}

void MergeTimer::Show() {
  const int seconds = static_cast<int>(secondsLeft_);
  // Texts are rewritten only when the whole second changes. shownSeconds_ starts empty, so the
  // constructor's call is sure to fill them.
  if (std::exchange(shownSeconds_, seconds) == seconds) return;
  timerText_->text = TimeConverter::ConvertTimeWithoutHours(secondsLeft_);
  const int price = CountPrice();
  price_->icon.object().SetActive(price > 0);
  price_->label.text = price > 0 ? std::to_string(price) : Localized("free");
}

void MergeTimer::SkipTimer() {
  // The clock may have moved since the last frame.
  if (CountSecondsLeft() <= 0) return finished.Emit();
  const int price = CountPrice();
  GameAnalyticsController::SkipTimer(event_.rules.name, event_.schedule.eventCount(), level_, price, secondsLeft_);
  ButtonClickAudio::PlayButtonClick();
  // Paid first, so that the cloud copy which a new level saves has the balance right.
  const bool affordable = HardCurrency::TotalHardCurrencyValue() >= price;
  // Emitted even when the balance falls short. `affordable` is taken beforehand because paying
  // lowers the balance: 3 crystals at a price of 3 would afterwards look like too few.
  GameEvents::SkipTimer.Emit(price);
  if (affordable) finished.Emit();
}

}  // namespace pg::CommonEventLogic
