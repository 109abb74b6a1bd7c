/*
 * Turns a potted flower's stats into regular payouts. Signals set the boost factors, a countdown
 * runs while the pot is busy, and each payout goes to the balance, the flower's display and the
 * analytics before the countdown starts again. The income rate is worked out alongside for display
 * and does not drive the payouts.
 */
#include "garden/income/produce_income.h"

#include "core/saver.h"
#include "garden/board/slot.h"
#include "garden/flower/flower_controller.h"
#include "garden/income/soft_currency.h"
#include "progression/boosters/acceleration_time_system.h"
#include "progression/boosters/timed_factor.h"
#include "progression/level/level_controller.h"
#include "services/analytics/analytics_helper.h"

namespace pg {
namespace {

/// The share of a flower's income that each reset adds.
constexpr float kResetBonus = 0.1f;

}  // namespace

// Levels count from 1 and the tables from 0, so level 1 reads entry 0. A level of 0 or beyond the
// tables would read outside them. The reset count is taken once, so later resets do not reach this
// object.
FlowerData::FlowerData(int level)
    : performance(FlowerStats().performance[level - 1]),
      frequency(FlowerStats().frequency[level - 1]),
      resetCount(ResetCount()) {}

// Three resets add 30 percent: a performance of 100 gives 30 extra coins.
double FlowerData::ReturnResetBonus() const { return performance * (kResetBonus * static_cast<float>(resetCount)); }

double FlowerData::CountIncomePerSecond(float boost, float extraBonus, float extraPerformance,
                                        float vipSpeedBonus) const {
  // A factor below 1 shortens the interval and so raises the rate. With performance 10, two
  // resets, frequency 4 and boost 0.5, the others being 1, it is 12 / 2 = 6 coins a second.
  const double rate =
      (performance + ReturnResetBonus()) * extraPerformance / (frequency * boost * extraBonus * vipSpeedBonus);
  const double rounded = std::nearbyint(rate * 100) / 100;
  // Narrowed to float precision, except where the value would not fit a float.
  return rounded > std::numeric_limits<float>::max() ? rounded : static_cast<float>(rounded);
}

void ProduceIncome::OnEnable() {
  // Starts neutral on each enabling, until the signals below bring other factors.
  boostValue = extraAccelerationValue = extraPerformanceValue = vipFrequencyBonus = 1;
  Listen(AccelerationTimeSystem::ChangeBoost, [this](float factor) { boostValue = factor; });
  Listen(AccelerationTimeSystem::ChangeExtraAcceleration, [this](float factor) { extraAccelerationValue = factor; });
  Listen(ExtraFlowerPerformanceSystem::ChangeExtraPerformance,
         [this](float factor) { extraPerformanceValue = factor; });
  Listen(ChangeVipSpeedBonus, [this](float factor) { vipFrequencyBonus = factor; });
}

void ProduceIncome::SetFlower(FlowerController& flower) {
  currentFlower_ = flower;
  incomeTimer = flower.data.frequency * boostValue * vipFrequencyBonus;
  CountIncomePerSecond();
  flower.PrepareIncome(NextPayment());
}

double ProduceIncome::NextPayment() const {
  const FlowerData& data = currentFlower_->data;
  return (data.performance + data.ReturnResetBonus()) * extraPerformanceValue;
}

void ProduceIncome::Update() {
  // The countdown stands still while the pot is not busy, and resumes where it stopped.
  if (!currentFlower_ || !pot_.state.isBusy) return;
  incomeTimer -= Time::delta();
  // At most one payout is made per frame, and Pay starts a whole new interval.
  if (incomeTimer < 0) Pay();
  CountIncomePerSecond();
}

void ProduceIncome::CountIncomePerSecond() {
  currentIncomePerSecond = currentFlower_->data.CountIncomePerSecond(boostValue, extraAccelerationValue,
                                                                     extraPerformanceValue, vipFrequencyBonus);
}

void ProduceIncome::Pay() {
  const auto steady = Saver::MayWait();
  const FlowerData& data = currentFlower_->data;
  // Fixed once, so that the balance, the display and the analytics get the same amount.
  const double amount = NextPayment();
  SoftCurrency::instance->SetAndShowTotalSoftCurrencyValueFromFlower(amount);
  currentFlower_->ShowIncome(amount);
  incomeTimer = extraAccelerationValue * boostValue * vipFrequencyBonus * data.frequency;
  AnalyticsHelper::AddIncome(IncomeSource::Flower, amount);
  // A booster may have changed it.
  currentFlower_->PrepareIncome(NextPayment());
}

void ProduceIncome::AddCoinsAfterClick(double income) {
  SoftCurrency::instance->SetAndShowTotalSoftCurrencyValueFromFlower(income);
  AnalyticsHelper::AddIncome(IncomeSource::Tap, income);
}

}  // namespace pg
