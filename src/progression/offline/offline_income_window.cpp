/*
 * Shows income earned while away and lets the player take it once or, after a video, three times
 * over. OfflineIncomeSceneController polls the OfflineIncome singleton from Update and fills the
 * window when something is untaken and nothing blocks it. The window keeps the number of absences
 * it displayed, and each way of paying hands that number back to OfflineIncome::Take, so the sum
 * paid belongs to the absences on show. The singleton has to exist before the controller's first
 * Update.
 */
#include "progression/offline/offline_income_window.h"

#include "core/constants_values.h"
#include "core/text/big_sum_formatter.h"
#include "frame/audio_manager.h"
#include "frame/loading/load_scene_system.h"
#include "frame/windows/ui_manager_system.h"
#include "garden/income/fly_animations.h"
#include "platform/platform.h"
#include "progression/level/level_controller.h"
#include "progression/offline/offline_income.h"
#include "services/ads/ad_system.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {
namespace {

using BigSumFormatter::FormatEveryThirdPower;

constexpr int kVideoFactor = 3;

/// The heap grows with the streak.
constexpr struct {
  // Entries stand in day order, one for each factor in OfflineIncome::offlineCoefData.
  const char* art;
  float size;
} kDayPictures[] = {{"ui/coin", 62},
                    {"progression/coins_small", 84},
                    {"progression/coins_small", 100},
                    {"progression/coins_big", 92},
                    {"progression/coins_big", 104}};

}  // namespace

// Whatever depends on the day alone is built here once. Only the card, the amount and the check
// mark are kept as members, because Show changes them at each opening.
DayPanel::DayPanel(int day)
    : day_(day),
      card_(object().Add<Image>("progression/day_card")),
      incomeText_(ui::Text(object(), "incomeText", "", {0, 76}, {146, 44}, ui::kBody.Sized(32))),
      check_(ui::Picture(object(), "check", "ui/check", {0, 156}, {52, 52}).object()) {
  ui::LocalizedText(object(), "dayText", "offline_day", {0, -121}, {146, 52}, ui::kLight.Sized(32),
                    {std::to_string(day)});
  // Days count from 1 and the tables from 0, so `day` must lie within 1 to 5. Day 3 reads entry 2:
  // the small coins at size 100.
  ui::Picture(object(), "coins", kDayPictures[day - 1].art, {0, -46}, Vec2::All(kDayPictures[day - 1].size));
  ui::LocalizedText(object(), "factor", "offline_triple", {0, 22}, {140, 56},
                    ui::kHeading.Sized(44).Colored(ui::kGreen),
                    {CurrentCulture().FormatGeneral(OfflineIncome::offlineCoefData[day - 1])});
  // Close under the amount, whose underline is the bar of the fraction.
  ui::LocalizedText(object(), "secText", "inventory_sek", {0, 109}, {146, 44}, ui::kBody.Sized(30), {""});
}

void DayPanel::Show(int currentDay, double incomePerSecond) {
  card_.sprite = LoadSprite(day_ == currentDay ? "progression/day_card_current" : "progression/day_card");
  object().scale = Vec2::All(day_ == currentDay ? 1.08f : 1);
  // The current day counts as reached: on day 3 the cards 1, 2 and 3 carry the mark.
  check_.SetActive(day_ <= currentDay);
  // `incomePerSecond` comes without a streak factor, which is applied here. With a base of 200 the
  // card of day 3 shows 1.5 * 200 = 300.
  const double income = OfflineIncome::offlineCoefData[day_ - 1] * incomePerSecond;
  incomeText_.text = "<u>" + FormatEveryThirdPower(income) + "</u>";
}

OfflineIncomeWindow::OfflineIncomeWindow() {
  const ui::Window window = ui::MakeWindow(
      object(),
      {.title = "offline_title", .size = {1020, 1640}, .tone = ui::Tone::Purple, .closeButton = false, .layer = 1});
  // There is no close button, and the back action takes the plain income just as okBtn does.
  window.back->action = [this] { GetOfflineIncome(); };
  window.back->waitsForTutorial = false;
  Object& panel = window.panel;
  // A point 100 beyond the upper edge of the canvas, found by name in Pay as the target of the
  // flying coins.
  object().AddChild("wayHome", {0, kCanvas.min.y - 100});

  ui::Picture(panel, "picture", "progression/night_garden", {0, -530});
  ui::Sparkles(panel, {0, -520}, {420, 240});
  ui::LocalizedText(panel, "description", "offline_description", {0, -298}, {840, 100});
  offlineIncomeText_ =
      &ui::Amount(panel, "offlineIncomeText", "ui/coin", "", {0, -200}, {760, 110}, ui::kAmount.Sized(92)).label;

  Object& streak = ui::Inset(panel, "streak", {0, 125}, {880, 480});
  ui::LocalizedText(streak, "hint", "offline_streak", {0, -186}, {820, 84}, ui::kBody.Sized(34));
  Object& days = ui::Row(streak, "dayPanels", {0, 30}, 10);
  // The factor table sets the number of cards, so a longer table needs as many entries in
  // kDayPictures.
  for (int day = 1; day <= std::ssize(OfflineIncome::offlineCoefData); ++day) {
    dayPanels_.push_back(&days.AddChild(fmt::format("day{}", day), {}, {160, 310}).Add<DayPanel>(day));
  }

  ui::GlossyButton& video = ui::VideoButton(panel, "x2Btn", "", {0, 480}, {720, 160});
  // The label takes its number from the constant that also multiplies the payout, so the two can't
  // drift apart.
  ui::SetKey(video.label, "offline_triple", {std::to_string(kVideoFactor)});
  // Moves the label's holder to the left, which leaves the right part of the button to the tag
  // with the tripled sum.
  video.label.object().parent()->position.x = -196;
  Object& tripled = ui::Tag(video.object(), "tripled", {124, -8}, {400, 96});
  x2IncomeText_ = &ui::Amount(tripled, "x2IncomeText", "ui/coin", "", {}, {360, 72}, ui::kAmount.Sized(54)).label;
  video.clicked.Connect(this, &OfflineIncomeWindow::ShowADSForIncreasingIncome);
  x2Btn_ = &video;
  ui::TextButton(panel, "okBtn", "offline_take", {0, 660}, {480, 140})
      .clicked.Connect(this, &OfflineIncomeWindow::GetOfflineIncome);
}

// Serves both to open the window and to refresh an open one. The count is read first and the
// income is asked for exactly that many absences, so a later payment matches the text. An income
// of 500 appears as 500 and, on the video button, as 1500.
void OfflineIncomeWindow::SpawnOfflineIncomeWindow() {
  absencesShown_ = OfflineIncome::instance->CountUntaken();
  const double income = OfflineIncome::instance->UntakenIncome(absencesShown_);
  offlineIncomeText_->text = FormatEveryThirdPower(income);
  x2IncomeText_->text = FormatEveryThirdPower(kVideoFactor * income);
  // Flower levels start at 1 and the table at 0.
  const double incomePerSecond = FlowerStats().offlineIncomePerSec[LevelController::HighestFlowerLevel() - 1];
  for (DayPanel* panel : dayPanels_) panel->Show(OfflineIncome::DayInGameInRow(), incomePerSecond);
  object().Show();
  GameAnalyticsController::LogOfflineWindow();
}

bool OfflineIncomeWindow::OutOfDate() const {
  return !videoUnderWay_ && OfflineIncome::instance->CountUntaken() != absencesShown_;
}

void OfflineIncomeWindow::OnEnable() {
  PlaySound(ConstantsValues::offlineProfitSound);
  // A video closed before its end pays nothing, and the window may take in what came meanwhile.
  if (AdSystem::instance) Listen(AdSystem::instance->RewardedAdClosed, [this] { videoUnderWay_ = false; });
}

void OfflineIncomeWindow::ShowADSForIncreasingIncome() {
  // Copied into the reward callback, so the video pays for the absences offered when it was
  // started, whatever absencesShown_ holds by then.
  const int absences = absencesShown_;
  // If the call returns false, the flag stays down and OutOfDate can still ask for a refresh.
  videoUnderWay_ = PlayRewardedVideo(this, {.reward = [this, absences] { GetIncomeAndIncreaseItWithAds(absences); },
                                            .button = x2Btn_,
                                            .singleTouchOnly = false});
}

void OfflineIncomeWindow::GetIncomeAndIncreaseItWithAds(int absences) {
  Pay(absences, kVideoFactor);
  GameAnalyticsController::LogWatchRewardAds("OfflineIncome");
}

// Take does the paying. What follows is for show, which is why the coin animation is the variant
// that adds no income.
void OfflineIncomeWindow::Pay(int absences, int factor) {
  OfflineIncome::instance->Take(absences, factor);
  if (CoinsFlyAnimController::instance) {
    CoinsFlyAnimController::instance->ShowSoftCoinAnimationWithoutAddingIncome();
  } else {
    // Other modes have no coin counter, so the coins leave for the garden over the top of the screen.
    PlaySound(ConstantsValues::coinsFlySound);
    ui::FlyIcons("ui/coin", *object().Find("wayHome"));
  }
  object().Hide();
}

void OfflineIncomeSceneController::Update() {
  const bool open = offlineWindow_.object().active();
  // Nothing happens without untaken income, nor while the open window still matches the count. An
  // open window that is out of date goes on to be filled again.
  if (OfflineIncome::instance->CountUntaken() == 0 || (open && !offlineWindow_.OutOfDate())) return;
  if (LoadSceneSystem::LoadingScreenShows()) return;
  // A tutorial step inside another window leaves nothing else to be tapped.
  const UIManagerSystem* scene = UIManagerSystem::instance;
  // Holds back an opening only; a window already open is refreshed even during a tutorial.
  if (!open && scene && scene->CheckActiveTutorials() && scene->CheckIfAnyOfWindowIsActive()) return;
  offlineWindow_.SpawnOfflineIncomeWindow();
}

// The controller sits on `scripts`, apart from the window, and holds a reference to it, so the
// window must live as long as the controller does.
void AddOfflineIncomeWindow(Object& scripts, Object& windows) {
  scripts.Add<OfflineIncomeSceneController>(ui::AddWindow<OfflineIncomeWindow>(windows, "OfflineIncomeWindow"));
}

}  // namespace pg
