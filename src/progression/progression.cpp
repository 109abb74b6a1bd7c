/*
 * Puts the progression features into the garden scene. For each feature a helper adds its system
 * to the scripts object and its window to the windows object, then ties both to the buttons and
 * timer places of the HUD. Systems and HUD parts are joined by references, callbacks and signals
 * made here, so their objects have to live equally long. AddProgressionSingletons is separate
 * because its two objects persist across scenes; OfflineIncome must be there before the garden's
 * offline window starts to update.
 */
#include "progression/progression.h"

#include "core/text/time_converter.h"
#include "frame/windows/touch_controller.h"
#include "garden/garden_scene.h"
#include "progression/balloon/flying_reward_system.h"
#include "progression/balloon/flying_reward_window.h"
#include "progression/boosters/acceleration_time_system.h"
#include "progression/boosters/acceleration_time_window.h"
#include "progression/boosters/coin_rain.h"
#include "progression/boosters/rewind_time_system.h"
#include "progression/boosters/rewind_time_window.h"
#include "progression/hud_countdown.h"
#include "progression/level/badges_system.h"
#include "progression/offline/count_extra_coins_and_boxes_controller.h"
#include "progression/offline/offline_income.h"
#include "progression/offline/offline_income_window.h"
#include "progression/quests/achievement_system.h"
#include "progression/quests/daily_quests_system.h"
#include "progression/quests/quests_window.h"
#include "progression/quests/trigger_controller.h"
#include "progression/reset/reset_progress_controller.h"
#include "progression/reset/reset_window.h"
#include "progression/wheel/wheel_of_fortune.h"
#include "progression/wheel/wheel_of_fortune_window.h"

namespace pg {
namespace {

// Creates the window and gives the button a touch controller for it. The controller is returned so
// that the caller can set its flags, as AddBoosters does for two buttons.
template <class Window>
TouchController& AddWindowOf(Object& button, const GardenScene& garden, std::string name) {
  return button.Add<TouchController>(ui::AddWindow<Window>(*garden.windows, std::move(name)).object());
}

// The offset is a share of the button's size, so the dot keeps its place on any button: at 200 by
// 200 it is (76, -76), towards the upper right.
Object& AddMark(Object& button, std::string name) {
  return ui::AttentionDot(button, std::move(name), button.size() * Vec2{0.38f, -0.38f});
}

// The countdown keeps a reference to `factor` and asks it for the time left, so the factor must
// outlive the countdown.
void AddFactorCountdown(Object& place, const ui::Art& icon, const TimedFactor& factor) {
  place.Add<HudCountdown>(icon, TimeConverter::ConvertTimeWithoutHours, [&factor] { return factor.timeLeft(); });
}

void AddBoosters(const GardenScene& garden) {
  Object& scripts = *garden.scripts;
  const GardenHud& hud = garden.hud;
  // The timer callback below captures this reference, so the component must not be removed while
  // the HUD shows the timer.
  const auto& acceleration = scripts.Add<AccelerationTimeSystem>();
  AddWindowOf<AccelerationTimeWindow>(*hud.accelerationBtn, garden, "AccelerationTimeWindow").isAccelerationBtn = true;
  // Centred 20 above the button's upper edge, as y grows downwards.
  hud.accelerationBtn->AddChild("accelerationTimer", {0, hud.accelerationBtn->rect().min.y - 20}, {140, 58})
      .Add<HudCountdown>(ui::Art(), TimeConverter::ConvertTimeWithoutHours,
                         [&acceleration] { return acceleration.boosterTime(); });
  garden.air->AddChild("CoinRain").Add<CoinRain>();

  AddFactorCountdown(*hud.extraAccelerationTimerPlace, "progression/acceleration_small",
                     acceleration.extraAcceleration());
  // DecreasePriceSystem is itself the timed factor, like ExtraFlowerPerformanceSystem below; the
  // acceleration system hands out a separate one for its extra boost.
  AddFactorCountdown(*hud.discountTimerPlace, "progression/discount", scripts.Add<DecreasePriceSystem>());
  AddFactorCountdown(*hud.extraIncomeTimerPlace, "progression/extra_income",
                     scripts.Add<ExtraFlowerPerformanceSystem>());

  AddWindowOf<RewindTimeWindow>(*hud.rewindTimeBtn, garden, "RewindTimeWindow").isRewindBtn = true;
  hud.rewindTimeBtn->Add<RewindBtnController>();
}

// The two systems are added before the mark's trigger and the window, so they exist when those are
// built.
void AddQuests(const GardenScene& garden) {
  garden.scripts->Add<DailyQuestsSystem>();
  garden.scripts->Add<AchievementSystem>();
  garden.scripts->Add<TriggerController>(AddMark(*garden.hud.questsBtn, "questsTrigger"));
  AddWindowOf<QuestsWindowController>(*garden.hud.questsBtn, garden, "QuestsWindow");
}

void AddWheel(const GardenScene& garden) {
  Object& button = *garden.hud.wofBtn;
  auto& wheel = garden.scripts->Add<WheelOfFortune>();
  wheel.freeSpinTrigger = AddMark(button, "freeSpinTrigger");
  button.AddChild("nextFreeSpinTimer", {0, button.rect().max.y + 24}, {172, 58})
      .Add<HudCountdown>(ui::Art(), TimeConverter::ConvertTimeWithHours,
                         [&wheel] { return wheel.SecondsToFreeSpin(); });
  AddWindowOf<WheelOfFortuneWindow>(button, garden, "WheelOfFortuneWindow");
  // The wheel knows nothing of the reward window: its `stopped` signal is what opens it.
  wheel.stopped.Connect(&ui::AddWindow<RewardWOFWindow>(*garden.windows, "RewardWOFWindow"),
                        &RewardWOFWindow::SpawnRewardWindow);
}

void AddBalloon(const GardenScene& garden) {
  // C++ leaves the order of these two arguments open, so the balloon and its window must not
  // depend on which is created first.
  garden.scripts->Add<FlyingRewardSystem>(garden.air->AddChild("balloon").Add<FlyingRewardMovement>(),
                                          ui::AddWindow<FlyingRewardWindow>(*garden.windows, "FlyingRewardWindow"));
}

void AddReset(const GardenScene& garden) {
  auto& reset = garden.scripts->Add<ResetProgressController>();
  // Has to be set before the level button's touch system copies it further down.
  reset.resetProgressWindow = ui::AddWindow<ResetWindow>(*garden.windows, "ResetWindow").object();
  reset.particleSystem = AddResetPetals(*garden.overlay);
  // Covers the whole canvas to catch touches and the back key. It is hidden at once, or the garden
  // would take no input from the start.
  Object& blocker = garden.overlay->AddChild("resetBlocker", {}, kCanvasSize);
  blocker.Hide();
  blocker.Add<Touchable>();
  blocker.Add<BackKeyStop>();
  reset.inputBlocker = blocker;
  // The level button must already carry a BadgesTouchSystem when this runs.
  garden.hud.levelBtn->Get<BadgesTouchSystem>()->resetWindow = reset.resetProgressWindow;
  garden.hud.resetIcon->Add<ResetIconAnim>();
}

}  // namespace

void AddProgressionSingletons() {
  AddPersistent<OfflineIncome>("OfflineIncome");
  AddPersistent<CountExtraCoinsAndBoxesController>("CountExtraCoinsAndBoxesController");
}

void AddProgression(const GardenScene& garden) {
  AddBoosters(garden);
  AddQuests(garden);
  AddWheel(garden);
  AddBalloon(garden);
  AddReset(garden);
  AddOfflineIncomeWindow(*garden.scripts, *garden.windows);
}

}  // namespace pg
