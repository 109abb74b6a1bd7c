#pragma once

#include "frame/kit/kit.h"
#include "progression/balloon/flying_reward.h"

namespace pg {

/// Offers a balloon's reward for a video.
class FlyingRewardWindow : public Component {
 public:
  FlyingRewardWindow();
  void MakeWindowActive(const FlyingReward& reward);

  /// Carries the reward on show, which need not be that of a balloon launched since.
  Signal<const FlyingReward&> earned;

 protected:
  void OnEnable() override;

 private:
  void ListenerToOkBtn();

  FlyingReward reward_;
  Image* rewardIcon_ = nullptr;
  Label* titleText_ = nullptr;
  Label* rewardText_ = nullptr;
  Object* flowerLevel_ = nullptr;
  Label* flowerLevelText_ = nullptr;
  Button* okBtn_ = nullptr;
  Button* closeBtn_ = nullptr;
};

}  // namespace pg
