/*
 * Builds the windows for running out of time, failing and pausing on a shared base that supplies
 * the title, the pause and the ways out of the level. Each way out keeps one order: the GameLogic
 * is abandoned, the window hidden, and the scene switched last. A wish to see the upgrades travels
 * to the map as a flag in Progress. The two failure windows report Fail when enabled, while a
 * restart is reported as it is carried out.
 */
#include "delivery/windows/level_windows.h"

#include "delivery/data/level_loader.h"
#include "delivery/data/progress.h"
#include "delivery/level/game_logic.h"
#include "delivery/level/pause_controller.h"
#include "delivery/navigation.h"
#include "delivery/reports.h"
#include "frame/kit/kit.h"
#include "frame/settings/audio_switches.h"
#include "services/ads/rewarded_video.h"

namespace pg::FlowerDelivery {
namespace {

constexpr Vec2 kWideButton{600, 140};

}  // namespace

// The title and the back action set here are defaults. Derived constructors run afterwards and may
// replace them, as the failure windows do with the title and the pause window with the action.
DeliveryWindowController::DeliveryWindowController(GameLogic& gameLogic, Vec2 size, ui::Tone tone)
    : gameLogic_(gameLogic), window_(ui::MakeWindow(object(), {.size = size, .tone = tone, .blankRibbon = true})) {
  ui::SetKey(*window_.title, "delivery_level", {std::to_string(CurrentLevel().level)});
  object().Add<PauseController>();
  window_.back->waitsForTutorial = false;
  window_.back->action = [this] { CloseWindowAndLoadLevelMap(); };
}

void DeliveryWindowController::RestartLevel() {
  gameLogic_.Abandon();
  object().Hide();
  ReportToPublisher(LevelReport::Restart);
  // Levels count from 1 and `attempts` from 0, so restarting level 3 raises attempts[2].
  ++Progress().attempts[CurrentLevel().level - 1];
  SwitchToLevel();
}

void DeliveryWindowController::CloseWindowAndLoadLevelMap() {
  gameLogic_.Abandon();
  object().Hide();
  SwitchToMap();
}

void DeliveryWindowController::LoadLevelMapAndOpenInventory() {
  // Set before the switch, because the map reads the flag once, as it starts.
  Progress().openInventory = true;
  CloseWindowAndLoadLevelMap();
}

FailDeliveryTimerWindow::FailDeliveryTimerWindow(GameLogic& gameLogic)
    : DeliveryWindowController(gameLogic, {880, 1080}, ui::Tone::Orange) {
  Object& panel = window_.panel;
  ui::SetKey(*window_.title, "delivery_time_up");
  // One string feeds both the "+20" beside the clock and the description, so the two always agree
  // with `kExtraTimeValue`.
  const std::string seconds = std::to_string(kExtraTimeValue);
  ui::Rays(panel, {0, -240}, 480);
  ui::Wiggle(ui::Picture(panel, "clock", "ui/clock", {0, -250}, {250, 265}).object());
  ui::Text(panel, "extraTime", "+" + seconds, {130, -150}, {220, 110}, ui::kAmount.Sized(84));
  ui::LocalizedText(panel, "description", "delivery_time_up_text", {0, 10}, {700, 170}, ui::kBody, {seconds});
  auto& watchAdsBtn = ui::VideoButton(panel, "watchAdsBtn", "delivery_continue", {0, 205}, kWideButton);
  // Capturing by reference is sound here: the button is an object in the panel, not a local of
  // this constructor.
  watchAdsBtn.clicked.Connect(this, [this, &watchAdsBtn] { WatchAds(watchAdsBtn); });
  ui::TextButton(panel, "restartBtn", "delivery_restart", {0, 370}, kWideButton, ui::Tone::Orange)
      .clicked.Connect(this, [this] { RestartLevel(); });
}

// The game goes on only from the reward callback, so pressing the button adds no time by itself.
void FailDeliveryTimerWindow::WatchAds(ui::GlossyButton& button) {
  PlayRewardedVideo(this,
                    {.reward = [this] { gameLogic_.ContinueGame(); }, .button = &button, .singleTouchOnly = false});
}

void FailDeliveryTimerWindow::OnEnable() { ReportToPublisher(LevelReport::Fail); }

FailDeliveryWindow::FailDeliveryWindow(GameLogic& gameLogic)
    : DeliveryWindowController(gameLogic, {880, 1080}, ui::Tone::Red) {
  Object& panel = window_.panel;
  ui::SetKey(*window_.title, "fail_title", {std::to_string(CurrentLevel().level)});
  ui::Picture(panel, "wilted", "delivery/wilted", {0, -255}, {350, 350});
  // The text quotes the first entry of `scoreForStars`, which therefore must not be empty.
  ui::LocalizedText(panel, "description", "delivery_fail_text", {0, 20}, {700, 170}, ui::kBody,
                    {std::to_string(CurrentLevel().scoreForStars.front())});
  ui::TextButton(panel, "restartBtn", "delivery_restart", {0, 205}, kWideButton).clicked.Connect(this, [this] {
    RestartLevel();
  });
  // The caption is chosen when the window is built, but the press asks UpgradesAreOpen() again.
  // Keep both conditions the same, so that the button does what it says.
  const auto leaveKey = Progress().UpgradesAreOpen() ? "window_inventory_btn" : "pause_back_to_levelmap";
  ui::TextButton(panel, "inventoryBtn", leaveKey, {0, 370}, kWideButton, ui::Tone::Blue).clicked.Connect(this, [this] {
    Progress().UpgradesAreOpen() ? LoadLevelMapAndOpenInventory() : CloseWindowAndLoadLevelMap();
  });
}

void FailDeliveryWindow::OnEnable() { ReportToPublisher(LevelReport::Fail); }

DeliverySettingsController::DeliverySettingsController(GameLogic& gameLogic)
    : DeliveryWindowController(gameLogic, {940, 1120}, ui::Tone::Blue) {
  Object& panel = window_.panel;
  // Drops the base's action, so that going back from the pause does not abandon the level and load
  // the map.
  window_.back->action = nullptr;
  panel.AddChild("switches", {0, -245}).Add<AudioSwitches>(790);
  // Unlike the two buttons below, this one leaves the GameLogic running and merely hides the
  // window.
  ui::TextButton(panel, "continueBtn", "delivery_continue", {0, 50}, kWideButton).clicked.Connect(this, [this] {
    object().Hide();
  });
  ui::TextButton(panel, "restartBtn", "delivery_restart", {0, 220}, kWideButton, ui::Tone::Orange)
      .clicked.Connect(this, [this] {
        // Logged first, while the level has not yet been abandoned.
        gameLogic_.LogExitLevel("Exit");
        RestartLevel();
      });
  ui::TextButton(panel, "returnToLevelMap", "pause_back_to_levelmap", {0, 390}, kWideButton, ui::Tone::Blue)
      .clicked.Connect(this, [this] {
        gameLogic_.LogExitLevel("Exit");
        CloseWindowAndLoadLevelMap();
      });
}

}  // namespace pg::FlowerDelivery
