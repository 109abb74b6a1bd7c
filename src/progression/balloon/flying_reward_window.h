#pragma once

#include "frame/kit/kit.h"
#include "progression/balloon/flying_reward.h"

namespace pg {

/// Shows a balloon's reward.
class RewardFlyingWindow : public Component {
 public:
  /// `footHeight` is left free for buttons.
  explicit RewardFlyingWindow(float footHeight = 0);
  void SetRewardAndSpawnWindow(const FlyingReward& reward);

 protected:
  const ui::Window window_;

 private:
  Image* rewardIcon_ = nullptr;
  Label* titleText_ = nullptr;
  Label* rewardText_ = nullptr;
  Object* flowerLevel_ = nullptr;
  Label* flowerLevelText_ = nullptr;
};

/// Offers a balloon's reward for a video.
class FlyingRewardWindow : public RewardFlyingWindow {
 public:
  FlyingRewardWindow();
  void MakeWindowActive(const FlyingReward& reward);

  /// Carries the reward on show, which need not be that of a balloon launched since.
  Signal<const FlyingReward&> earned;

 protected:
  void OnEnable() override;

 private:
  void ListenerToOkBtn();

  Button& okBtn_;
  FlyingReward reward_;
};

}  // namespace pg
