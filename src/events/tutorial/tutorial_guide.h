#pragma once

#include "events/economy/buy_fruit_panel.h"
#include "frame/idle_timer.h"

namespace pg::CommonEventLogic {

/// Shows the tutorial's step with words and a hand. Afterwards, the hand alone nudges an idle beginner.
class TutorialGuide : public Component {
 public:
  TutorialGuide(const Event& event, EventTutorial& tutorial, const EventBoard& board, const BuyFruitPanel& buyPanel);

 protected:
  void OnStart() override { ShowStep(); }
  void Update() override;

 private:
  void ShowStep();
  ui::Hand& AddPanel(std::string name, std::string_view key, float captionY);
  void ShowSoftTutorial();
  /// The first pot; a grid board prefers one with an item in it.
  const StorageController& HintedPot() const;

  const Event& event_;
  EventTutorial& tutorial_;
  const EventBoard& board_;
  const BuyFruitPanel& buyPanel_;
  Object& tutorialParent_;
  ui::Hand& handTut_;
  IdleTimer idle_;
};

}  // namespace pg::CommonEventLogic
