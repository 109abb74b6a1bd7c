#include "progression/balloon/flying_reward_window.h"

#include "services/ads/ad_system.h"
#include "services/ads/rewarded_video.h"

namespace pg {

FlyingRewardWindow::FlyingRewardWindow() {
  const ui::Window window =
      ui::MakeWindow(object(), {.title = "fr_window_title", .size = {880, 1080}, .tone = ui::Tone::Orange});
  closeBtn_ = window.closeBtn;
  Object& sky = ui::Picture(window.panel, "sky", "progression/sky_card", {0, -210}).object();
  ui::Rays(sky, {}, 390);
  rewardIcon_ = &ui::Picture(sky, "rewardIcon", reward_.Icon(), {}, {300, 300});
  ui::Bob(rewardIcon_->object(), 8);
  flowerLevel_ = &ui::Picture(sky, "flowerLevel", "ui/star", {150, 104}, {150, 150}).object();
  flowerLevelText_ = &ui::Text(*flowerLevel_, "label", "", {0, 6}, {110, 60}, ui::kLight);

  titleText_ = &ui::Text(window.panel, "titleText", "", {0, 70}, {740, 120}, ui::kHeading.Sized(44));
  rewardText_ = &ui::Text(window.panel, "rewardText", "", {0, 200}, {720, 140});
  okBtn_ = &ui::VideoButton(window.panel, "okBtn", "fr_watch", {0, 380}, {480, 150});
  okBtn_->clicked.Connect(this, &FlyingRewardWindow::ListenerToOkBtn);
}

void FlyingRewardWindow::MakeWindowActive(const FlyingReward& reward) {
  reward_ = reward;
  rewardIcon_->sprite = LoadSprite(reward.Icon());
  ui::SetKey(*titleText_, "your_reward_flying_reward", {reward.Title()});
  rewardText_->text = reward.Text();
  flowerLevel_->SetActive(reward.flowerLevel > 0);
  flowerLevelText_->text = std::to_string(reward.flowerLevel);
  object().Show();
}

void FlyingRewardWindow::OnEnable() {
  Listen(AdSystem::instance->RewardedAdClosed, [this] { object().Hide(); });
}

void FlyingRewardWindow::ListenerToOkBtn() {
  PlayRewardedVideo(this, {.reward = [this] { earned.Emit(reward_); }, .button = okBtn_, .closeButton = closeBtn_});
}

}  // namespace pg
