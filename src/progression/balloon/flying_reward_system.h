#pragma once

#include "engine/scene/object.h"
#include "progression/balloon/flying_reward.h"

namespace pg {

class FlyingRewardWindow;

/// The balloon: when shown, it crosses the garden three times and hides again.
class FlyingRewardMovement : public Component {
 public:
  FlyingRewardMovement();

  Signal<> tapped;

 protected:
  void OnEnable() override;

 private:
  Routine Fly();
  void OnPress();
};

/// Launches the balloon at intervals and offers its reward when it is tapped.
class FlyingRewardSystem : public Component {
 public:
  static constexpr float kLaunchSeconds = 90;

  FlyingRewardSystem(FlyingRewardMovement& balloon, FlyingRewardWindow& window);

  /// Fixed for a whole flight.
  FlyingReward reward;

 protected:
  void Update() override;

 private:
  void OpenFlyingRewardWindow();
  void GetRewardAfterWatchingAds(const FlyingReward& offered);

  Object& balloon_;
  FlyingRewardWindow& flyingRewardWindow_;
  float timer_ = kLaunchSeconds;
};

}  // namespace pg
