/*
 * Runs a level's clock, counts the customers who have left and turns the end into a win, an offer
 * of more time or a loss. The clock and the customer signal both lead to Finish, which asks the
 * score for stars and picks Win or Lose. Both of these leave the Running state, which keeps the
 * other trigger from ending the level again.
 */
#include "delivery/level/game_logic.h"

#include "core/cloud/save_manager.h"
#include "core/constants_values.h"
#include "core/text/time_converter.h"
#include "delivery/data/level_loader.h"
#include "delivery/data/progress.h"
#include "delivery/data/rewards.h"
#include "delivery/windows/level_windows.h"
#include "delivery/windows/success_window.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"
#include "services/ads/ad_system.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg::FlowerDelivery {
namespace {

constexpr float kHurrySeconds = 10;

}  // namespace

GameLogic::GameLogic(ScoreSystem& score, Object& hud, Object& windows)
    : scoreSystem_(score),
      timerText_(ui::AddCounter(hud, "timer", "ui/clock", {-392, -896}, 244).label),
      successWindow_(ui::AddWindow<CompleteLevelController>(windows, "SuccessWindow")),
      failWindow_(ui::AddWindow<FailDeliveryWindow>(windows, "FailWindow", *this).object()),
      failTimerWindow_(ui::AddWindow<FailDeliveryTimerWindow>(windows, "TimeUpWindow", *this).object()),
      pauseWindow_(ui::AddWindow<DeliverySettingsController>(windows, "PauseWindow", *this).object()),
      levelTime_(CurrentLevel().levelTimer) {
  ShowTime();
}

void GameLogic::Update() {
  if (state_ != State::Running) return;
  // The check comes before the subtraction, so the update that reaches 0 still shows it and the
  // next one ends the level.
  if (levelTime_ <= 0) return Finish();
  levelTime_ = std::max(levelTime_ - Time::delta(), 0.0f);
  ShowTime();
}

void GameLogic::ShowTime() {
  timerText_.text = TimeConverter::ConvertTimeWithoutHours(levelTime_);
  timerText_.color = levelTime_ < kHurrySeconds ? ui::kRed : ui::kBrown;
}

void GameLogic::OnPause(bool paused) {
  if (paused) ShowPauseWindow();
}

void GameLogic::ShowPauseWindow() {
  if (state_ != State::Running) return;
  stopped.Emit();
  pauseWindow_.Show();
}

void GameLogic::CheckFinishGameWithCustomers() {
  ++countOfCompletedOrders_;
  // Customers walk out in real time, so the last one may leave after the timer has had its say.
  if (AllServed() && state_ == State::Running) Finish();
}

bool GameLogic::AllServed() const { return countOfCompletedOrders_ >= std::ssize(CurrentLevel().ordersList); }

void GameLogic::Finish() {
  // The last customer can leave while the pause window is up, so it is closed before a result is
  // shown.
  pauseWindow_.Hide();
  stopped.Emit();
  if (const int stars = scoreSystem_.CountStars(); stars > 0) {
    Win(stars);
  } else {
    Lose();
  }
}

void GameLogic::Win(int stars) {
  state_ = State::Won;
  const int level = CurrentLevel().level;
  // This must be read before MakeLevelCompleted sets the flag, or a first win would pass for a
  // repeat and lose its crystals.
  const bool wasWon = Progress().completedLevel[level - 1];
  successWindow_.SetRewardByStars(stars, wasWon);
  AdSystem::instance->ShowInterstitialAdsDeliveryMode();
  RewardLevelController::SetLevelReward(level, stars, wasWon);
  Progress().MakeLevelCompleted(level, stars);
  // The upload follows the payment and the progress update, so that both are in place when it
  // starts.
  SaveManager::SaveDataToCloud();
  LogExitLevel("Win");
  PlaySound(ConstantsValues::levelUpSound);
}

void GameLogic::Lose() {
  // More time is offered only once, and only while orders are left. With 4 of 5 served the first
  // time-up gives TimeUp and the second gives Lost.
  state_ = isContinued_ || AllServed() ? State::Lost : State::TimeUp;
  (state_ == State::Lost ? failWindow_ : failTimerWindow_).Show();
  LogExitLevel("Lose");
  PlaySound(ConstantsValues::failWindow);
  AdSystem::instance->ShowInterstitialAdsDeliveryMode();
}

void GameLogic::ContinueGame() {
  // A video reward that arrives in another state, such as after the player has left, changes
  // nothing.
  if (state_ != State::TimeUp) return;
  isContinued_ = true;
  levelTime_ += kExtraTimeValue;
  StartNewLevel();
  ShowTime();
  failTimerWindow_.Hide();
  // Customers who leave behind the time-up window are counted but cannot end the level. If the
  // last one did so, no further signal will come, so the end is decided here.
  if (AllServed()) Finish();
}

void GameLogic::LogExitLevel(std::string_view reason) const {
  const LevelDataHolder& level = CurrentLevel();
  GameAnalyticsController::LogEndDeliveryLevel(level.level, Progress().ReturnNumberOfCompletedLevels(),
                                               fmt::format("{}{}", reason, scoreSystem_.CountStars()),
                                               level.levelTimer - levelTime_);
}

}  // namespace pg::FlowerDelivery
