#pragma once

#include <vector>

#include "frame/kit/kit.h"

namespace pg {

struct AccelerationOffer;

/// One way to buy acceleration units: for a video or for crystals.
class AccelerationPanel : public Component {
 public:
  AccelerationPanel(const AccelerationOffer& offer, const ui::Window& window);

  void CheckIsEnoughMoneyForBuying();

  ui::GlossyButton& buyBtn;

 private:
  void BuyAdsBoostBtn();
  void BuyHardBoostBtn();
  void RewardAfterWatchingADS();

  const AccelerationOffer& offer_;
  Object& window_;
  Button& closeBtn_;
};

/// Shows the acceleration units that are left and sells more.
class AccelerationTimeWindow : public Component {
 public:
  AccelerationTimeWindow();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ChangeTimeImages(int count);
  void CheckIsAbleToBuyAcceleration();

  Label* timeText_ = nullptr;
  std::vector<Image*> timeImages_;
  std::vector<AccelerationPanel*> accelerationPanels_;
};

}  // namespace pg
