/*
 * Sends the balloon across the garden, opens the offer when it is tapped and pays once the window
 * reports the reward as earned. FlyingRewardSystem counts down, draws a reward and shows the
 * balloon, whose OnEnable starts the flight; the flight hides it again after the last crossing. A
 * tap reaches the system as a signal, the system hands the reward to the window, and the window
 * hands its own copy back through earned.
 */
#include "progression/balloon/flying_reward_system.h"

#include "core/constants_values.h"
#include "frame/audio_manager.h"
#include "frame/windows/ui_manager_system.h"
#include "garden/board/slot.h"
#include "garden/board/slot_groups.h"
#include "garden/flower/flower_controller.h"
#include "garden/flower/flower_dragging.h"
#include "garden/selling/delete_flower_system.h"
#include "progression/balloon/flying_reward_window.h"
#include "progression/quests/daily_quests_system.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {
namespace {

// In world units.
constexpr float kEdge = kCanvas.max.x / kPixelsPerUnit;
constexpr float kHeight = 12;
// Two units beyond the left edge, as the last crossing ends two units beyond the right one.
constexpr float kStart = -2 - kEdge;

struct Crossing {
  float to;
  Ease ease;
};

// Right, back to the left, then out on the right: with the edge at 10, the balloon goes from -12
// to 6, to -5 and to 12. The last crossing only eases in, so it does not slow down on its way out.
constexpr Crossing kCrossings[] = {
    {kEdge - 4, Ease::InOutSine}, {5 - kEdge, Ease::InOutSine}, {kEdge + 2, Ease::InSine}};
// For each crossing, so a whole flight takes 30 seconds.
constexpr float kCrossingSeconds = 10;

/// Ends whatever drag another finger has under way, before a window covers the board.
void PutPottedFlowersBack() {
  DeleteFlowerSystem::instance->MakeQuickBuyBtnActive();
  for (const FlowerPot* pot : FlowerPotsController::instance->flowersPotsArray) {
    if (const FlowerController* flower = pot->flower()) {
      flower->object().Get<FlowerDragging>()->ReturnToStartPositionWithoutChangingLayers();
    }
  }
}

}  // namespace

FlyingRewardMovement::FlyingRewardMovement() {
  object().Hide();
  object().SetSize({180, 266});
  // The drift below moves this child, so that it adds to the flight, which moves the object
  // itself.
  Object& picture = ui::Picture(object(), "picture", "progression/balloon", {}, object().size()).object();
  ui::Sparkles(picture, {0, 110}, {110, 70}).settings.size = {22, 40};
  object().Add<Animator>().Add({.name = "Drift",
                                .length = 5,
                                .pose =
                                    [&picture](float t) {
                                      picture.rotation = 4 * Wave(t);
                                      picture.position.y = 12 * Wave(2 * t);
                                    },
                                .loop = true,
                                .autoplay = true});
  // On the press, as a moving target slips from under a lifting finger.
  object().Add<Touchable>().pressed.Connect(this, &FlyingRewardMovement::OnPress);
}

void FlyingRewardMovement::OnEnable() {
  // The last flight ended beyond the right edge or was cut short by a payment, so each one is put
  // back to the start.
  object().position = FromWorldUnits(kStart, kHeight);
  StartRoutine(Fly());
}

Routine FlyingRewardMovement::Fly() {
  for (const Crossing& crossing : kCrossings) {
    MoveTo(object(), FromWorldUnits(crossing.to, kHeight), kCrossingSeconds).With(crossing.ease);
    // Waits as long as the move takes, so that the next crossing sets out from where this one
    // ended.
    co_await RealSeconds{kCrossingSeconds};
  }
  object().Hide();
}

void FlyingRewardMovement::OnPress() {
  const UIManagerSystem& scene = *UIManagerSystem::instance;
  // A press counts for nothing while a window or a tutorial is up, and the balloon flies on.
  if (!scene.CheckIfAnyOfWindowIsActive() && !scene.CheckActiveTutorials()) tapped.Emit();
}

FlyingRewardSystem::FlyingRewardSystem(FlyingRewardMovement& balloon, FlyingRewardWindow& window)
    : balloon_(balloon.object()), flyingRewardWindow_(window) {
  balloon.tapped.Connect(this, &FlyingRewardSystem::OpenFlyingRewardWindow);
  window.earned.Connect(this, &FlyingRewardSystem::GetRewardAfterWatchingAds);
}

void FlyingRewardSystem::Update() {
  timer_ -= Time::delta();
  // The timer runs on below zero while the balloon is up, so the next launch waits for it to hide
  // and the reward is not redrawn in flight.
  if (timer_ > 0 || balloon_.active()) return;
  timer_ = kLaunchSeconds;
  reward = FlyingReward::SelectRandomReward();
  Log(reward.Text() + " reward text");
  balloon_.Show();
}

void FlyingRewardSystem::OpenFlyingRewardWindow() {
  PlaySound(ConstantsValues::balloonSound);
  flyingRewardWindow_.MakeWindowActive(reward);
  GameAnalyticsController::LogClickFlyingReward();
  PutPottedFlowersBack();
}

void FlyingRewardSystem::GetRewardAfterWatchingAds(const FlyingReward& offered) {
  offered.Pay();
  GameAnalyticsController::LogWatchRewardAds(
      GameAnalyticsController::LogWatchingADSForFlyingRewardEvent(static_cast<int>(offered.kind)));
  DailyQuestsSystem::instance->IncrementDailyQuestByParameter(ConstantsValues::dailyQuestFlyingReward);
  flyingRewardWindow_.object().Hide();
  balloon_.Hide();
}

}  // namespace pg
