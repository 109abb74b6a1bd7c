/*
 * Builds the window that shows a balloon's reward and, in the derived class, offers it for a
 * video. The base fills in the picture, title, text and level for a given reward and then shows
 * itself. FlyingRewardWindow keeps a copy of the reward first, and its button plays the video
 * whose reward callback emits that copy through earned.
 */
#include "progression/balloon/flying_reward_window.h"

#include "services/ads/ad_system.h"
#include "services/ads/rewarded_video.h"

namespace pg {
namespace {

constexpr float kOfferFootHeight = 190;

}  // namespace

RewardFlyingWindow::RewardFlyingWindow(float footHeight)
    : window_(ui::MakeWindow(object(),
                             {.title = "fr_window_title", .size = {880, 890 + footHeight}, .tone = ui::Tone::Orange})) {
  // The panel grows by the foot and the contents move up by half of it, so that all the added
  // height is free at the bottom: a foot of 190 gives a height of 1080 and a middle of -95.
  const float middle = -footHeight / 2;
  Object& sky = ui::Picture(window_.panel, "sky", "progression/sky_card", {0, middle - 115}).object();
  ui::Rays(sky, {}, 390);
  // The icon of the default kind stands in until SetRewardAndSpawnWindow loads the right one.
  rewardIcon_ = &ui::Picture(sky, "rewardIcon", FlyingReward().Icon(), {}, {300, 300});
  ui::Bob(rewardIcon_->object(), 8);
  flowerLevel_ = &ui::Picture(sky, "flowerLevel", "ui/star", {150, 104}, {150, 150}).object();
  flowerLevelText_ = &ui::Text(*flowerLevel_, "label", "", {0, 6}, {110, 60}, ui::kLight);

  titleText_ = &ui::Text(window_.panel, "titleText", "", {0, middle + 165}, {740, 120}, ui::kHeading.Sized(44));
  rewardText_ = &ui::Text(window_.panel, "rewardText", "", {0, middle + 295}, {720, 140});
}

void RewardFlyingWindow::SetRewardAndSpawnWindow(const FlyingReward& reward) {
  rewardIcon_->sprite = LoadSprite(reward.Icon());
  ui::SetKey(*titleText_, "your_reward_flying_reward", {reward.Title()});
  rewardText_->text = reward.Text();
  // The star with the level is shown only for rewards of boxes.
  flowerLevel_->SetActive(reward.flowerLevel > 0);
  flowerLevelText_->text = std::to_string(reward.flowerLevel);
  object().Show();
}

FlyingRewardWindow::FlyingRewardWindow()
    : RewardFlyingWindow(kOfferFootHeight),
      okBtn_(ui::VideoButton(window_.panel, "okBtn", "fr_watch", {0, 380}, {480, 150})) {
  okBtn_.clicked.Connect(this, &FlyingRewardWindow::ListenerToOkBtn);
}

void FlyingRewardWindow::MakeWindowActive(const FlyingReward& reward) {
  reward_ = reward;
  SetRewardAndSpawnWindow(reward);
}

void FlyingRewardWindow::OnEnable() {
  Listen(AdSystem::instance->RewardedAdClosed, [this] { object().Hide(); });
}

void FlyingRewardWindow::ListenerToOkBtn() {
  // The callback reads reward_ when the video pays, not at the click, so reward_ must stay that of
  // the offer until then.
  PlayRewardedVideo(this,
                    {.reward = [this] { earned.Emit(reward_); }, .button = &okBtn_, .closeButton = window_.closeBtn});
}

}  // namespace pg
