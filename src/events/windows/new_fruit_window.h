#pragma once

#include "event_variants/new_cactus_window.h"
#include "events/economy/currency_controller.h"
#include "events/event_art.h"
#include "events/windows/level_progress.h"

namespace pg::CommonEventLogic {

/// Shows the level just reached and its rewards, which have been credited already.
class NewFruitWindow : public Component {
 public:
  NewFruitWindow(const Event& event, CurrencyController& currency);

  void Open();

  Signal<> closed;

 protected:
  void OnDisable() override;

 private:
  void OkBtnListener();

  const Event& event_;
  CurrencyController& currency_;
  ui::Window window_;
  ItemShowcase showcase_;
  RewardProgress& rewardProgress_;
  /// Either this or the two plain rewards.
  NewCactusWindow* cactusPanels_ = nullptr;
  ui::IconText* nutReward_ = nullptr;
  ui::IconText* crystalReward_ = nullptr;
};

}  // namespace pg::CommonEventLogic
