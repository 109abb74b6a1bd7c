#pragma once

#include "events/board/storage_controller.h"
#include "events/economy/currency_controller.h"

namespace pg::CommonEventLogic {

/// Pays for the item in a pot: once a cycle, and once more for each tap.
class ProduceIncome : public Component {
 public:
  ProduceIncome(const Event& event, StorageController& pot, CurrencyController& currency);

  /// Boosters included; 0 for an empty pot.
  double CountIncomePerSecond() const;
  void AddCoinsAfterClick();

 protected:
  void Update() override;

 private:
  void AddInvitation();
  void ShowIncome(double income);

  const Event& event_;
  const StatsHolder& table_;
  StorageController& pot_;
  CurrencyController& currency_;
  float boostValue_ = 1;
  float forcedTapValue_ = 1;
  /// Runs on from one item to the next, and stands still while the pot is empty.
  float incomeTimer_;
  ParticleSystem* particles_;
  Label* incomeText_;
  Animator* animator_;
};

}  // namespace pg::CommonEventLogic
