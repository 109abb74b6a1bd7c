/*
 * Lets the player choose how to pay for a spin of the wheel, and shows the prize afterwards in a
 * second window. The button listeners pass a payment to WheelOfFortune, which does the turning and
 * the paying, while CheckActiveBtns derives the state of the buttons from it on each frame.
 * RewardWOFWindow receives the sector and its text through SpawnRewardWindow and, on closing,
 * plays only the animation, because the prize has been paid by then.
 */
#include "progression/wheel/wheel_of_fortune_window.h"

#include "core/cloud/save_manager.h"
#include "core/constants_values.h"
#include "core/saver.h"
#include "core/text/time_converter.h"
#include "frame/windows/ui_manager_system.h"
#include "garden/income/fly_animations.h"
#include "garden/income/hard_currency.h"
#include "garden/tutorial/tutorial_system.h"
#include "progression/wheel/wheel_of_fortune.h"
#include "progression/wheel/wheel_view.h"
#include "services/ads/ad_system.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {
namespace {

using Payment = WheelOfFortune::Payment;

constexpr auto kAnalyticsSource = "Wheel";

std::string TimeText(double seconds) { return TimeConverter::ConvertTimeWithHours(static_cast<float>(seconds)); }

}  // namespace

WheelOfFortuneWindow::WheelOfFortuneWindow() {
  const ui::Window window =
      ui::MakeWindow(object(), {.title = "wof_title", .size = {980, 1500}, .interstitial = true, .frame = false});
  closeBtn_ = window.closeBtn;
  // Asks the wheel each time it is called, so the window is held for exactly as long as a spin
  // lasts.
  window.back->held = [] { return WheelOfFortune::instance->isStarted(); };
  window.panel.AddChild("wheel", {0, -150}).Add<WheelView>();

  Object& board = ui::Panel(window.panel, "board", {0, 580}, {980, 400});
  // This group and rewardHardObj_ share the board; CheckActiveBtns shows one or the other.
  freeObj_ = &board.AddChild("freeObj");
  ui::LocalizedText(*freeObj_, "note", "wof_free_spin_note", {0, -94}, {840, 60}, ui::kBody.Sized(36),
                    {std::to_string(WheelOfFortune::kFreeSpinHours)});
  freeSpinBtn_ = &ui::TextButton(*freeObj_, "freeSpinBtn", "wof_free_spin", {0, 40}, {620, 170});
  freeSpinBtn_->clicked.Connect(this, &WheelOfFortuneWindow::FreeSpinBtnListener);

  rewardHardObj_ = &board.AddChild("rewardHardObj");
  nextFreeSpin_ = &ui::Text(*rewardHardObj_, "nextFreeSpin", "", {0, -102}, {840, 60}, ui::kBody.Sized(36));
  rewardSpinBtn_ = &ui::VideoButton(*rewardHardObj_, "rewardSpinBtn", "", {-210, 10}, {400, 146});
  rewardSpinBtn_->clicked.Connect(this, &WheelOfFortuneWindow::RewardSpinBtnListener);
  videoSpinsLeft_ = &ui::Text(*rewardHardObj_, "videoSpinsLeft", "", {-210, 110}, {410, 48}, ui::kNote);
  hardSpinBtn_ = &ui::PriceButton(*rewardHardObj_, "hardSpinBtn", "ui/crystal",
                                  std::to_string(WheelOfFortune::kHardPrice), {210, 10}, {400, 146});
  hardSpinBtn_->clicked.Connect(this, &WheelOfFortuneWindow::HardSpinBtnListener);
  ui::LocalizedText(*rewardHardObj_, "hardSpinNote", "wof_hard_spin", {210, 110}, {410, 48}, ui::kNote);
}

void WheelOfFortuneWindow::OnEnable() {
  // Must run first, because the test below reads whether freeObj_ is active. The tutorial step
  // appears only if a free spin is on offer.
  CheckActiveBtns();
  if (!Saver::HasKey(ConstantsValues::spinWOFTutKey) && freeObj_->active()) {
    TutorialSystem& tutorial = *TutorialSystem::instance;
    tutorial.ShowWindowStep(tutorial.spinWOFTutorial, freeSpinBtn_->object());
  }
}

// Countdowns, the end of a spin and the click delay all change with time alone, so the buttons are
// checked on each frame.
void WheelOfFortuneWindow::Update() { CheckActiveBtns(); }

void WheelOfFortuneWindow::CheckActiveBtns() {
  const WheelOfFortune& wheel = *WheelOfFortune::instance;
  const bool idle = !wheel.isStarted();
  // Compares real time with the moment set after a video was started; until then the close and
  // video buttons stay locked.
  const bool delayed = Time::realNow() < clickDelayEnd_;
  closeBtn_->SetAvailable(idle && !delayed);

  const bool free = wheel.CheckIfFreeSpinIsAvailable();
  freeObj_->SetActive(free);
  rewardHardObj_->SetActive(!free);
  freeSpinBtn_->SetAvailable(idle);
  // The rest concerns the group that has just been hidden.
  if (free) return;

  nextFreeSpin_->text = Localized("wof_next_free_spin", {TimeText(wheel.SecondsToFreeSpin())});
  const int videos = wheel.VideoSpinsLeft();
  rewardSpinBtn_->SetAvailable(idle && !delayed && videos > 0);
  rewardSpinBtn_->icon.object().SetActive(videos > 0);
  // With no video spin left, the button turns into a countdown without its icon.
  // SecondsToVideoSpin reads the oldest entry of the list, so it is called only in that case.
  rewardSpinBtn_->label.text = videos > 0 ? Localized("wof_video_spin") : TimeText(wheel.SecondsToVideoSpin());
  videoSpinsLeft_->text = Localized("wof_video_spins_left", {std::to_string(videos)});

  hardSpinBtn_->SetAvailable(idle);
  // It still takes a tap, which leads to the crystal shop.
  if (HardCurrency::TotalHardCurrencyValue() < WheelOfFortune::kHardPrice) hardSpinBtn_->skin.SetBlockSprite();
}

void WheelOfFortuneWindow::FreeSpinBtnListener() {
  // Pressing the button is what the tutorial step asks for, so it ends before the wheel starts
  // turning.
  TutorialSystem::Complete(TutorialSystem::instance->spinWOFTutorial, ConstantsValues::spinWOFTutKey);
  WheelOfFortune::instance->TurnWheel(Payment::kFree);
  CheckActiveBtns();
  SaveManager::SaveDataToCloud();
}

void WheelOfFortuneWindow::RewardSpinBtnListener() {
  // The window keeps the click delay itself, or its end would unlock the buttons in mid-spin.
  if (!PlayRewardedVideo(this, {.reward = [this] { WOFRewardAfterWatchingADS(); }})) return;
  clickDelayEnd_ = Time::realNow() + AdSystem::kClickDelaySeconds;
  CheckActiveBtns();
}

void WheelOfFortuneWindow::WOFRewardAfterWatchingADS() {
  WheelOfFortune::instance->TurnWheel(Payment::kVideo);
  CheckActiveBtns();
  GameAnalyticsController::LogWatchRewardAds(kAnalyticsSource);
}

void WheelOfFortuneWindow::HardSpinBtnListener() {
  // When this returns true the player is short of crystals, so the window makes way and no spin
  // starts. Otherwise the price is taken by the wheel when it stops, not here.
  if (UIManagerSystem::instance->OpenMarketWindowWhenNotEnoughMoney(WheelOfFortune::kHardPrice)) {
    return object().Hide();
  }
  WheelOfFortune::instance->TurnWheel(Payment::kCrystals);
  CheckActiveBtns();
  GameAnalyticsController::LogSpendHard(kAnalyticsSource, WheelOfFortune::kHardPrice);
}

RewardWOFWindow::RewardWOFWindow() {
  // Low enough to leave the pointer and its sector in sight.
  const ui::Window window = ui::MakeWindow(
      object(),
      {.title = "wof_reward_title", .size = {820, 900}, .at = {0, 340}, .tone = ui::Tone::Green, .closeButton = false});
  // Leaving through the back action does the same as the button, so the animation plays either
  // way.
  window.back->action = [this] { GetRewardListener(); };
  ui::Rays(window.panel, {0, -140}, 520);
  // The first sector's icon only fills the place until SpawnRewardWindow sets the one that was
  // won.
  rewardIcon_ = &ui::Picture(window.panel, "rewardIcon", kWheelSectors.front().icon, {0, -140}, {340, 340});
  ui::Pulse(rewardIcon_->object(), 0.04f);
  ui::Sparkles(window.panel, {0, -140}, {460, 340});
  rewardText_ = &ui::Text(window.panel, "rewardText", "", {0, 130}, {680, 140}, ui::kHeading);
  ui::TextButton(window.panel, "okBtn", "wof_reward_take", {0, 300})
      .clicked.Connect(this, &RewardWOFWindow::GetRewardListener);
  ui::Confetti(window.panel, {});
}

void RewardWOFWindow::SpawnRewardWindow(const WheelSector& sector, const std::string& text) {
  rewardText_->text = text;
  rewardIcon_->sprite = LoadSprite(sector.icon);
  crystal_ = sector.prize == WheelPrize::kCrystals;
  // Coins are found by exclusion: both coin packs and the rewind qualify. Boxes and acceleration
  // set neither flag, so their window closes without an animation. A new prize that is not paid in
  // coins would have to be excluded here as well.
  coins_ = !crystal_ && sector.prize != WheelPrize::kBoxes && sector.prize != WheelPrize::kAcceleration;
  object().Show();
}

void RewardWOFWindow::GetRewardListener() {
  // The animation starts from the icon, so its position is read while the window is still shown.
  const Vec2 from = rewardIcon_->object().CanvasPosition();
  if (crystal_) CrystalFlyAnimController::instance->ShowHardCoinAnimationWithoutAddingIncome(from);
  if (coins_) CoinsFlyAnimController::instance->ShowSoftCoinAnimationWithoutAddingIncome(from);
  object().Hide();
}

}  // namespace pg
