/*
 * Checks what the garden pays, what it shows while paying, and how crystals are credited and
 * spent. Coins are measured from the running game and compared with the flower tables, with the
 * displayed rate and with the texts that rise from the pots. Boosts are applied by emitting the
 * signals that the income code listens to, so a test emits them once the game has started. The
 * animation tests step frame by frame or cut a flight short, because amounts on the way are state
 * that can be lost, doubled or drawn badly.
 */
#include <set>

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

// The gain of each case is the expected multiple of the table's rate. A time factor of 0.5 halves
// the wait and so gives 2, while a performance of 1.5 after two resets gives 1.5 * 1.2 = 1.8.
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
    // Waiting for a first payout puts the start of the measurement on a payout, so the span up to
    // the next one is a whole period.
    ASSERT_TRUE(session.WaitUntil([] { return Coins() > 1; }));
    const double before = Coins(), started = Time::now();
    session.WaitUntil([before] { return Coins() > before; });
    const double rate = FlowerStats().performance[149] / FlowerStats().frequency[149] * each.gain;
    // The 2% leaves room for payouts falling on whole frames. If no second payout came, the ratio
    // would be 0 and fail here.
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
    // An amount that does not exist reads as an empty text, which lets the wait below poll for
    // "income" before it appears.
    const auto text = [&pot](std::string_view path) {
      const Object* amount = pot.Find(path);
      return amount ? amount->Get<ui::IconText>()->label.text : "";
    };
    EXPECT_FALSE(pot.Find("parentForFlowers/flower/incomeAhead")->active());
    // Right after the signal the prepared text still shows the plain table amount, even for 1.5.
    // It has to agree with the factor once an amount rises.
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
  // Twelve taps were made, but the one on the bed pays nothing.
  EXPECT_EQ(Coins(), 11 * data.performance);
  EXPECT_EQ(Saver::GetDouble(ConstantsValues::clickOnFlowerTotalCountKey), 11);
  // The line swells by the amount of one tap, not of eleven, and is back at the plain rate 0.8
  // seconds later.
  EXPECT_DOUBLE_EQ(SoftCurrency::instance->SoftCurrencyPerSecondValue(), rate + data.performance);
  session.Wait(0.8);
  EXPECT_EQ(SoftCurrency::instance->SoftCurrencyPerSecondValue(), rate);

  session.Restart();
  EXPECT_EQ(ClickOnFlowerController::instance->CountOfTotalClickOnFlower(), 11);
  // The count of taps outlives a restart but not a day away.
  Do("quit\nclock +24h\nstart");
  EXPECT_EQ(ClickOnFlowerController::instance->CountOfTotalClickOnFlower(), 0);
}

/// Where the coin and the amount of each payout or tap still in the air are drawn.
std::vector<std::pair<const Object*, Rect>> AmountsInTheAir() {
  std::vector<std::pair<const Object*, Rect>> amounts;
  for (const ui::IconText* amount : Scenes::Get().active()->GetAllInChildren<ui::IconText>()) {
    const Object& object = amount->object();
    // Amounts that are more than half faded are left out, as they may overlap without harm to the
    // reader.
    if (object.name != "income" || !object.visible() || object.alpha < 0.5f) continue;
    const Transform placed = object.CanvasTransform();
    // The measured text is widened by the object's height to make room for the coin, and the
    // rectangle is then scaled as it is drawn.
    const Vec2 content{amount->label.Measure().size.x + object.size().y, object.size().y};
    amounts.emplace_back(&object, Rect::Around(placed.origin, content * placed.scale));
  }
  return amounts;
}

TEST_F(IncomeTest, AmountsInTheAirStayApartAndOnTheScreen) {
  // Late in the game the amounts are long, and the pots stand close.
  Start({.level = 160, .pots = {160, 159, 158, 157, 156, 155, 154, 153, 152}});
  constexpr float kTouching = 6;
  std::set<std::string> faults;
  for (const char* pot : {"pots/4", "pots/0", "pots/6"}) {
    for (int tap = 0; tap < 6; ++tap) {
      session.Tap(pot);
      // Six frames between taps keep several amounts in the air at once.
      for (int frame = 0; frame < 6; ++frame) {
        session.Step();
        const auto amounts = AmountsInTheAir();
        for (auto one = amounts.begin(); one != amounts.end(); ++one) {
          // A rectangle lies wholly on the canvas exactly when clipping it to the canvas changes
          // nothing.
          if (one->second.Intersection(kCanvas) != one->second) faults.insert(pot + std::string(" off the screen"));
          for (auto other = std::next(one); other != amounts.end(); ++other) {
            const Vec2 overlap = one->second.Intersection(other->second).size();
            // Two amounts collide when they overlap by more than 6 both ways: 40 by 5 passes, 40
            // by 7 does not.
            if (overlap.x > kTouching && overlap.y > kTouching) faults.insert(pot + std::string(" on each other"));
          }
        }
      }
    }
    // Faults are filed under the pot being tapped, so its amounts get a second to go before the
    // next pot's turn.
    session.Wait(1);
  }
  EXPECT_THAT(faults, testing::IsEmpty());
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
    // Nothing is credited while the crystals fly. Afterwards 1 would mean that they were lost and
    // 21 that they were paid twice.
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
  // The call adds to the balance: from 0 it reaches INT_MAX - 1, and 5 more must stop at INT_MAX
  // instead of overflowing.
  HardCurrency::SetHardCurrencyValue(INT_MAX - 1);
  HardCurrency::SetHardCurrencyValue(5);
  EXPECT_EQ(Crystals(), INT_MAX);
}

}  // namespace
}  // namespace pg
