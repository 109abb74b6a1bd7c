#pragma once

#include "frame/kit/kit.h"

namespace pg {

struct WheelSector;

/// The wheel with its three ways to spin: free, for a video and for crystals.
class WheelOfFortuneWindow : public Component {
 public:
  WheelOfFortuneWindow();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void FreeSpinBtnListener();
  void RewardSpinBtnListener();
  void HardSpinBtnListener();
  void WOFRewardAfterWatchingADS();
  void CheckActiveBtns();

  Object* freeObj_ = nullptr;
  Object* rewardHardObj_ = nullptr;
  ui::GlossyButton* freeSpinBtn_ = nullptr;
  ui::GlossyButton* rewardSpinBtn_ = nullptr;
  ui::GlossyButton* hardSpinBtn_ = nullptr;
  ui::GlossyButton* closeBtn_ = nullptr;
  Label* videoSpinsLeft_ = nullptr;
  Label* nextFreeSpin_ = nullptr;
  /// The real time at which the video and close buttons work again after a tap on the former.
  double clickDelayEnd_ = 0;
};

/// Shows the prize of a spin, which has been paid already.
class RewardWOFWindow : public Component {
 public:
  RewardWOFWindow();
  void SpawnRewardWindow(const WheelSector& sector, const std::string& text);

 private:
  void GetRewardListener();

  Label* rewardText_ = nullptr;
  Image* rewardIcon_ = nullptr;
  bool crystal_ = false;
  bool coins_ = false;
};

}  // namespace pg
