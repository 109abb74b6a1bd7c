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

MergeTimer::MergeTimer(const Event& event, int level, float secondsLeft)
    : event_(event), level_(level), mergeTime_(std::max(secondsLeft, 0.0f)) {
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

int MergeTimer::CountPrice() const {
  return event_.tutorialCompleted() ? static_cast<int>(std::max(mergeTime_, 0.0f) / kSecondsPerCrystal) + 1 : 0;
}

void MergeTimer::Update() {
  // Behind the window that ends the run.
  if (!event_.schedule.running()) return;
  mergeTime_ -= Time::delta();
  mergeTime_ > 0 ? Show() : finished.Emit();
}

void MergeTimer::Show() {
  const int seconds = static_cast<int>(mergeTime_);
  if (std::exchange(shownSeconds_, seconds) == seconds) return;
  timerText_->text = TimeConverter::ConvertTimeWithoutHours(mergeTime_);
  const int price = CountPrice();
  price_->icon.object().SetActive(price > 0);
  price_->label.text = price > 0 ? std::to_string(price) : Localized("free");
}

void MergeTimer::OnPause(bool paused) {
  if (paused) {
    pauseTime_ = DateTime::Now();
  } else if (const std::optional<DateTime> since = std::exchange(pauseTime_, {})) {
    mergeTime_ -= SecondsSince(*since);
  }
}

void MergeTimer::SkipTimer() {
  const int price = CountPrice();
  GameAnalyticsController::SkipTimer(event_.rules.name, event_.schedule.eventCount(), level_, price, mergeTime_);
  ButtonClickAudio::PlayButtonClick();
  // Paid first, so that the cloud copy which a new level saves has the balance right.
  const bool affordable = HardCurrency::TotalHardCurrencyValue() >= price;
  GameEvents::SkipTimer.Emit(price);
  if (affordable) finished.Emit();
}

}  // namespace pg::CommonEventLogic
