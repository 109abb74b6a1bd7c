#include "core/text/big_sum_formatter.h"
#include "frame/kit/text.h"
#include "garden/game_events.h"
#include "garden/garden_fixture.h"
#include "garden/income/click_on_flower_controller.h"
#include "garden/income/fly_animations.h"
#include "progression/boosters/acceleration_time_system.h"
#include "progression/boosters/timed_factor.h"

namespace pg {
namespace {

using IncomeTest = GardenTest;

TEST_F(IncomeTest, PayoutsAgreeWithTheShownRateUnderEveryFactor) {
  const struct {
    Signal<float>* signal;
    float value;
    int resets;
    double gain;
  } cases[] = {
      {&AccelerationTimeSystem::ChangeBoost, 1, 0, 1},
      {&AccelerationTimeSystem::ChangeBoost, 0.5f, 0, 2},
      {&AccelerationTimeSystem::ChangeExtraAcceleration, 0.75f, 0, 1 / 0.75},
      {&ExtraFlowerPerformanceSystem::ChangeExtraPerformance, 1.5f, 2, 1.8},
      {&ProduceIncome::ChangeVipSpeedBonus, 0.5f, 0, 2},
  };
  for (const auto& each : cases) {
    // The rate of this level is far beyond single precision.
    Prepare({.level = 150, .coins = 1, .pots = {150}});
    Do(fmt::format("set resetCountValue int {}\nstart", each.resets));
    each.signal->Emit(each.value);
    ASSERT_TRUE(session.WaitUntil([] { return Coins() > 1; }));
    const double before = Coins(), started = Time::now();
    session.WaitUntil([before] { return Coins() > before; });
    const double rate = FlowerStats().performance[149] / FlowerStats().frequency[149] * each.gain;
    EXPECT_NEAR((Coins() - before) / (Time::now() - started) / rate, 1, 0.02);
    EXPECT_NEAR(SoftCurrency::instance->SoftCurrencyPerSecondValue() / rate, 1, 1e-6);
  }
}

TEST_F(IncomeTest, APotsNextAmountIsMadeAheadWithTheTextThatRises) {
  for (const float performance : {1.0f, 1.5f}) {
    SCOPED_TRACE(performance);
    Start({.level = 40, .coins = 1, .pots = {40}});
    ExtraFlowerPerformanceSystem::ChangeExtraPerformance.Emit(performance);
    const Object& pot = *session.Find("pots/0");
    const auto text = [&pot](std::string_view path) {
      const Object* amount = pot.Find(path);
      return amount ? amount->Get<ui::IconText>()->label.text : "";
    };
    EXPECT_FALSE(pot.Find("parentForFlowers/flower/incomeAhead")->active());
    EXPECT_EQ(text("parentForFlowers/flower/incomeAhead"),
              BigSumFormatter::FormatEveryThirdPower(FlowerStats().performance[39]));
    ASSERT_TRUE(session.WaitUntil([&] { return !text("income").empty(); }));
    EXPECT_EQ(text("parentForFlowers/flower/incomeAhead"), text("income"));
  }
}

TEST_F(IncomeTest, TapsPayOnlyInPotsAndSwellTheIncomeLineForAMoment) {
  Start({.level = 10, .beds = {10}, .pots = {10}});
  const FlowerData data(10);
  const double rate = data.CountIncomePerSecond(1, 1, 1, 1);
  session.Tap("beds/0");
  for (int i = 0; i < 11; ++i) session.Tap("pots/0");
  EXPECT_EQ(Coins(), 11 * data.performance);
  EXPECT_EQ(Saver::GetDouble(ConstantsValues::clickOnFlowerTotalCountKey), 11);
  EXPECT_DOUBLE_EQ(SoftCurrency::instance->SoftCurrencyPerSecondValue(), rate + data.performance);
  session.Wait(0.8);
  EXPECT_EQ(SoftCurrency::instance->SoftCurrencyPerSecondValue(), rate);

  session.Restart();
  EXPECT_EQ(ClickOnFlowerController::instance->CountOfTotalClickOnFlower(), 11);
  Do("quit\nclock +24h\nstart");
  EXPECT_EQ(ClickOnFlowerController::instance->CountOfTotalClickOnFlower(), 0);
}

TEST_F(IncomeTest, CrystalsInFlightAreCreditedOnceHoweverTheFlightEnds) {
  const std::function<void()> endings[] = {
      [] {},
      [] { Scenes::Get().LoadNow("GameScene"); },
      [this] { Do("pause\nresume"); },
      [this] { session.Restart(); },
  };
  for (const auto& end : endings) {
    Start({.crystals = 1});
    CrystalFlyAnimController::instance->ShowHardCoinAnimation(10);
    session.Wait(0.3);
    EXPECT_EQ(Crystals(), 1);
    end();
    session.Wait(2);
    EXPECT_EQ(Crystals(), 11);
    EXPECT_EQ(session.TextOf("crystalCounter"), "11");
  }
}

TEST_F(IncomeTest, CrystalsNeitherWrapNorPayForWhatTheyCannotCover) {
  Start({.crystals = 9});
  GameEvents::SkipTimer.Emit(10);
  EXPECT_EQ(Crystals(), 9);
  GameEvents::SkipTimer.Emit(9);
  EXPECT_EQ(Crystals(), 0);
  HardCurrency::SetHardCurrencyValue(INT_MAX - 1);
  HardCurrency::SetHardCurrencyValue(5);
  EXPECT_EQ(Crystals(), INT_MAX);
}

}  // namespace
}  // namespace pg
