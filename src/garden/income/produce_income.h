#pragma once

#include "engine/engine.h"

namespace pg {

class FlowerController;
class FlowerPot;

/// What a flower of one level earns.
struct FlowerData {
  explicit FlowerData(int level);

  /// The extra coins of a payout for the resets made.
  double ReturnResetBonus() const;
  /// To two decimals. All but `extraPerformance` are factors of the interval.
  double CountIncomePerSecond(float boost, float extraBonus, float extraPerformance, float vipSpeedBonus) const;

  /// Coins for each payout.
  double performance;
  /// Seconds between payouts.
  float frequency;
  int resetCount;
};

/// Pays the coins of the flower in a pot, at its rhythm.
class ProduceIncome : public Component {
 public:
  /// The factor by which VIP membership shortens the interval of the pots that are there to hear it.
  static inline Signal<float> ChangeVipSpeedBonus;

  explicit ProduceIncome(const FlowerPot& pot) : pot_(pot) {}

  /// Starts the wait for the first payout of a flower that has just been put in.
  void SetFlower(FlowerController& flower);
  void AddCoinsAfterClick(double income);

  float incomeTimer = 0;
  double currentIncomePerSecond = 0;
  float boostValue = 1;
  float extraAccelerationValue = 1;
  float extraPerformanceValue = 1;
  float vipFrequencyBonus = 1;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Pay();
  /// What the flower earns the next time, at the boosts of now.
  double NextPayment() const;
  void CountIncomePerSecond();

  const FlowerPot& pot_;
  Handle<FlowerController> currentFlower_;
};

}  // namespace pg
