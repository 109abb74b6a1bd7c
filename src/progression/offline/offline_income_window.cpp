#include "progression/offline/offline_income_window.h"

#include "core/constants_values.h"
#include "core/text/big_sum_formatter.h"
#include "frame/audio_manager.h"
#include "frame/loading/load_scene_system.h"
#include "frame/windows/ui_manager_system.h"
#include "garden/income/fly_animations.h"
#include "progression/level/level_controller.h"
#include "progression/offline/offline_income.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {
namespace {

using BigSumFormatter::FormatEveryThirdPower;

constexpr int kVideoFactor = 3;

}  // namespace

DayPanel::DayPanel(int day)
    : day_(day),
      card_(object().Add<Image>("progression/day_card")),
      incomeText_(ui::Text(object(), "incomeText", "", {0, 38}, {146, 44}, ui::kHeading.Sized(32))),
      check_(ui::Picture(object(), "check", "ui/check", {44, -30}, {56, 56}).object()) {
  ui::LocalizedText(object(), "dayText", "offline_day", {0, -92}, {146, 52}, ui::kLight.Sized(32),
                    {std::to_string(day)});
  const float coinSize = 48 + 4 * static_cast<float>(day);
  ui::Picture(object(), "coin", "ui/coin", {0, -22}, Vec2::All(coinSize)).object().SetSiblingIndex(0);
  ui::LocalizedText(object(), "secText", "inventory_sek", {0, 82}, {146, 44}, ui::kNote.Sized(30), {""});
}

void DayPanel::Show(int currentDay, double incomePerSecond) {
  card_.sprite = LoadSprite(day_ == currentDay ? "progression/day_card_current" : "progression/day_card");
  object().scale = Vec2::All(day_ == currentDay ? 1.08f : 1);
  check_.SetActive(day_ <= currentDay);
  const double income = OfflineIncome::offlineCoefData[day_ - 1] * incomePerSecond;
  incomeText_.text = "<u>" + FormatEveryThirdPower(income) + "</u>";
}

OfflineIncomeWindow::OfflineIncomeWindow() {
  const ui::Window window = ui::MakeWindow(
      object(),
      {.title = "offline_title", .size = {1000, 1560}, .tone = ui::Tone::Purple, .closeButton = false, .layer = 1});
  window.back->action = [this] { GetOfflineIncome(); };
  window.back->waitsForTutorial = false;
  Object& panel = window.panel;
  object().AddChild("wayHome", {0, kCanvas.min.y - 100});

  ui::Picture(panel, "picture", "progression/night_garden", {0, -490});
  ui::Sparkles(panel, {0, -480}, {420, 240});
  ui::LocalizedText(panel, "description", "offline_description", {0, -258}, {840, 100});
  offlineIncomeText_ =
      &ui::Amount(panel, "offlineIncomeText", "ui/coin", "", {0, -156}, {760, 110}, ui::kAmount.Sized(92)).label;

  Object& streak = ui::Inset(panel, "streak", {0, 135}, {880, 400});
  ui::LocalizedText(streak, "hint", "offline_streak", {0, -142}, {820, 84}, ui::kBody.Sized(34));
  Object& days = ui::Row(streak, "dayPanels", {0, 46}, 8);
  for (int day = 1; day <= std::ssize(OfflineIncome::offlineCoefData); ++day) {
    dayPanels_.push_back(&days.AddChild(fmt::format("day{}", day), {}, {160, 250}).Add<DayPanel>(day));
  }

  ui::GlossyButton& video = ui::VideoButton(panel, "x2Btn", "", {0, 446}, {720, 160});
  ui::SetKey(video.label, "offline_triple", {std::to_string(kVideoFactor)});
  video.label.object().parent()->position.x = -196;
  Object& tripled = ui::Tag(video.object(), "tripled", {124, -8}, {400, 96});
  x2IncomeText_ = &ui::Amount(tripled, "x2IncomeText", "ui/coin", "", {}, {360, 72}, ui::kAmount.Sized(54)).label;
  video.clicked.Connect(this, &OfflineIncomeWindow::ShowADSForIncreasingIncome);
  x2Btn_ = &video;
  ui::TextButton(panel, "okBtn", "offline_take", {0, 622}, {480, 140})
      .clicked.Connect(this, &OfflineIncomeWindow::GetOfflineIncome);
}

void OfflineIncomeWindow::SpawnOfflineIncomeWindow() {
  const double income = OfflineIncome::instance->UntakenIncome();
  offlineIncomeText_->text = FormatEveryThirdPower(income);
  x2IncomeText_->text = FormatEveryThirdPower(kVideoFactor * income);
  const double incomePerSecond = FlowerStats().offlineIncomePerSec[LevelController::HighestFlowerLevel() - 1];
  for (DayPanel* panel : dayPanels_) panel->Show(OfflineIncome::DayInGameInRow(), incomePerSecond);
  object().Show();
  GameAnalyticsController::LogOfflineWindow();
}

void OfflineIncomeWindow::OnEnable() { PlaySound(ConstantsValues::offlineProfitSound); }

void OfflineIncomeWindow::ShowADSForIncreasingIncome() {
  PlayRewardedVideo(
      this, {.reward = [this] { GetIncomeAndIncreaseItWithAds(); }, .button = x2Btn_, .singleTouchOnly = false});
}

void OfflineIncomeWindow::GetIncomeAndIncreaseItWithAds() {
  Pay(kVideoFactor);
  GameAnalyticsController::LogWatchRewardAds("OfflineIncome");
}

void OfflineIncomeWindow::Pay(int factor) {
  OfflineIncome::instance->Take(factor);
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
  const int absences = OfflineIncome::instance->CountUntaken();
  const bool open = offlineWindow_.object().active();
  if (absences == 0 || (open && absences == absencesShown_)) return;
  if (LoadSceneSystem::instance->CheckActiveLoadingScreen()) return;
  // A tutorial step inside another window leaves nothing else to be tapped.
  const UIManagerSystem* scene = UIManagerSystem::instance;
  if (!open && scene && scene->CheckActiveTutorials() && scene->CheckIfAnyOfWindowIsActive()) return;
  absencesShown_ = absences;
  offlineWindow_.SpawnOfflineIncomeWindow();
}

void AddOfflineIncomeWindow(Object& scripts, Object& windows) {
  scripts.Add<OfflineIncomeSceneController>(ui::AddWindow<OfflineIncomeWindow>(windows, "OfflineIncomeWindow"));
}

}  // namespace pg
