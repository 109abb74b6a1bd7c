#pragma once

#include "frame/kit/buttons.h"

namespace pg {

/// Lists what VIP membership brings, above the button that grants it.
class VIPMembershipWindow : public Component {
 public:
  VIPMembershipWindow();
  void MakeBtnInteractableByParameter(bool param);

 private:
  ui::GlossyButton* buyVipBtn_;
};

/// Hands out the VIP member's crystals of the day.
class VIPDailyRewardWindow : public Component {
 public:
  VIPDailyRewardWindow();
  void OkBtnListener();
};

}  // namespace pg
