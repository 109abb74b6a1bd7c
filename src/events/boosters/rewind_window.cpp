/*
 * Builds the rewind window, whose three panels price a span of time at the pots' present income,
 * and the screen button that opens it. The free panel's video pays through GetRewindTime, which
 * adds the sum to the balance and then flies the icons that bring the counter up to date. The two
 * packs are only built and priced here, and their buttons get no handler. The screen button starts
 * switched off and then follows ChangeRewindBtnStatus.
 */
#include "events/boosters/rewind_window.h"

#include "core/text/big_sum_formatter.h"
#include "events/event_art.h"
#include "garden/game_events.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg::CommonEventLogic {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kFreeMinutes = 5;
constexpr int kSmallPackHours = 1;
constexpr int kBigPackHours = 3;
constexpr float kDisabledAlpha = 0.5f;

}  // namespace

FruitRewindTime::FruitRewindTime(const EventRules& rules, const EventBoard& board, int minutes)
    : board_(board), minutes_(minutes) {
  // Integer division tells a pack from the free span: 5 / 60 gives 0, which picks the minutes text
  // and the video button, while 60 and 180 give 1 and 3.
  const int hours = minutes / kMinutesPerHour;
  object().Add<Image>(ui::CardSprite(hours == kBigPackHours));
  const std::string span = hours > 0 ? Localized("rewind_value", {std::to_string(hours)})
                                     : fmt::format("{} {}", minutes, Localized("rewind_value_min"));
  ui::Text(object(), "hoursText", span, {-160, -46}, {420, 64}, ui::kBody.Sized(38));
  incomeHoursText_ =
      &ui::Amount(object(), "income", rules.Picture("currency"), "", {-160, 32}, {420, 80}, ui::kHeading.Sized(54))
           .label;

  constexpr Vec2 kAt{220, -2}, kSize{300, 130};
  buyRewindBtn_ = hours > 0 ? &ui::TextButton(object(), "buyRewindBtn", "event_rewind_take", kAt, kSize)
                            : &ui::VideoButton(object(), "buyRewindBtn", "free", kAt, kSize);
}

void FruitRewindTime::OnEnable() {
  // Worked out at each enabling, as the pots may have changed since: at 2 per second, the 5-minute
  // panel shows 2 * 60 * 5 = 600.
  incomeHoursText_->text = '+' + BigSumFormatter::FormatEveryThirdPower(ReturnIncome());
}

FruitRewindWindow::FruitRewindWindow(const EventRules& rules, const EventBoard& board, CurrencyController& currency)
    : closeWindowFruit(object().Add<CloseWindowFruitEvent>()), currency_(currency) {
  const ui::Window window =
      ui::MakeWindow(object(), {.title = "rewind_title", .size = {940, 1150}, .tone = ui::Tone::Purple});
  ui::Rays(window.panel, {-270, -340}, 320);
  ui::Picture(window.panel, "icon", "events/rewind_icon", {-270, -340}, {200, 200});
  ui::LocalizedText(window.panel, "description", "event_rewind_text", {120, -340}, {520, 220});
  const auto addPanel = [&](std::string name, float y, int minutes) {
    return &window.panel.AddChild(std::move(name), {0, y}, {790, 220}).Add<FruitRewindTime>(rules, board, minutes);
  };
  freePanel_ = addPanel("video", -90, kFreeMinutes);
  smallPack = addPanel("smallPack", 140, kSmallPackHours * kMinutesPerHour);
  bigPack = addPanel("bigPack", 370, kBigPackHours * kMinutesPerHour);

  Button& videoBtn = freePanel_->buyRewindBtn();
  videoBtn.clicked.Connect(this, [this, &videoBtn] {
    PlayRewardedVideo(this, {.reward = [this] { GetRewindTime(); }, .button = &videoBtn});
  });
}

void FruitRewindWindow::GetRewindTime() {
  // Counted afresh when the reward comes, so the payment follows the rate of that moment and not
  // the figure on the panel.
  currency_.SetCurrencyValue(freePanel_->ReturnIncome());
  currency_.ShowNutAnimationWithoutAddingIncome();
  GameAnalyticsController::LogBooster("TimeRewind_5min");
}

RewindButton::RewindButton(Object& window) : button_(AddMedallionButton(object(), "events/rewind_icon")) {
  Image& socket = ui::Picture(object(), "socket", "ui/medallion", {}, button_.object().size());
  socket.grayscale = true;
  // Behind its siblings, so that the grey medallion shows when the button fades.
  socket.object().SetSiblingIndex(0);
  button_.clicked.Connect(&window, &Object::Show);
  SetRewindBtnStatus(false);
  GameEvents::ChangeRewindBtnStatus.Connect(this, &RewindButton::SetRewindBtnStatus);
}

void RewindButton::SetRewindBtnStatus(bool status) {
  button_.interactable = status;
  button_.object().alpha = status ? 1 : kDisabledAlpha;
}

}  // namespace pg::CommonEventLogic
