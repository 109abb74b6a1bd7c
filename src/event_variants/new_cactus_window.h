#pragma once

#include "event_variants/event_rules.h"
#include "frame/kit/kit.h"

namespace pg::CommonEventLogic {

/// The rewards of a new cactus level: in a grander layout at level 15, and with a word about the pots at level 6.
class NewCactusWindow : public Component {
 public:
  explicit NewCactusWindow(const EventRules& rules);

  void SetIncomeText(int level, int crystalIncome, double pepperIncome);

 private:
  struct RewardPanel {
    Object& root;
    ui::IconText& pepper;
    ui::IconText& crystals;
  };

  RewardPanel AddPanel(const EventRules& rules, std::string name, float height);

  Label& heading_;
  RewardPanel smallPanel_;
  RewardPanel hugePanel_;
  Object& potPanel_;
};

}  // namespace pg::CommonEventLogic
