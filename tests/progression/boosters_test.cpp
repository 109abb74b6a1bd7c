/*
 * Plays scripted garden sessions to check the boosters that are bought, the rewards a balloon
 * brings and the rewind of time. A test typically writes saved keys while the game is closed,
 * starts a garden with given beds and pots, grants or buys something, and then reads the running
 * systems or the store. Time is the shared thread: waits advance the boosters, while pauses and
 * the time between a quit and the next start must not.
 */
#include "garden/board/slot.h"
#include "garden/board/slot_groups.h"
#include "garden/boxes/spawn_flowers_box.h"
#include "garden/income/produce_income.h"
#include "garden/market/market_window.h"
#include "progression/balloon/flying_reward_system.h"
#include "progression/boosters/acceleration_time_system.h"
#include "progression/boosters/rewind_time_system.h"
#include "progression/rewards_fixture.h"

namespace pg {
namespace {

using Kind = FlyingReward::Kind;

class Boosters : public RewardsFixture {
 protected:
  // Both helpers look their object up at each call, so a test can go on using them after a quit
  // and a new start.
  static AccelerationTimeSystem& acceleration() { return *AccelerationTimeSystem::instance; }
  static const ProduceIncome& pot() { return *FindInScene<ProduceIncome>(); }
};

TEST_F(Boosters, UnitsCountOnlyGardenTimeAndEndTogetherWithTheClock) {
  StartAt(10, {0, 0}, {3});
  // A unit lasts 90 s. This call adds one and the next adds two, so the clock starts at 270 s; the
  // 100 s played leave 170, which still touches two units, with about 10 s of the second used up.
  acceleration().IncreaseFrequencyByBooster();
  acceleration().IncreaseFrequencyByHardBooster();
  Run("wait 100\n pause\n wait 30\n quit\n start");
  EXPECT_EQ(acceleration().countOfBoosting(), 2);
  EXPECT_NEAR(acceleration().boosterTime(), 170, 0.5);
  EXPECT_NEAR(acceleration().timeForAnim(), 9.95, 0.5);

  // About 2 s remain after this wait, still counted as one unit, and the 3 s that follow run past
  // the end.
  session.Wait(168);
  EXPECT_EQ(acceleration().countOfBoosting(), 1);
  EXPECT_EQ(pot().boostValue, 0.5f);
  session.Wait(3);
  EXPECT_EQ(acceleration().countOfBoosting(), 0);
  EXPECT_EQ(pot().boostValue, 1);
}

TEST_F(Boosters, AQuitKeepsWhatIsLeftOfTheUnitInProgress) {
  StartAt(10, {0, 0}, {3});
  acceleration().IncreaseFrequencyByHardBooster();
  Run("wait 40\n quit\n start");
  EXPECT_EQ(acceleration().countOfBoosting(), 2);
  // Two units make 180 s, of which 40 are used. The count stays at 2 because a unit that has begun
  // counts until its time is up.
  EXPECT_NEAR(acceleration().boosterTime(), 140, 0.5);
  EXPECT_NEAR(acceleration().timeForAnim(), 40, 0.5);
}

TEST_F(Boosters, APurchaseThatHasNoRoomCostsNothing) {
  const struct {
    int units;
    std::string panel;
    int unitsAfter;
    // Ten units are the most that fit. The hard panel adds two, so it sells at 8 but not at 9; the
    // full panel adds ten, so it sells only at 0.
    int price;
  } cases[] = {{8, "hardPanel", 10, 3}, {9, "hardPanel", 9, 0}, {0, "fullPanel", 10, 12}, {1, "fullPanel", 1, 0}};
  for (const auto& [units, panel, unitsAfter, price] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", panel, units));
    // The count and the time are saved separately and have to agree, so 8 units go with 720 s.
    Run(fmt::format("quit\n set countOfBoosting int {}\n set boosterTime float {}", units, units * 90));
    Run("set totalHardValue int 20");
    StartAt(10);
    Run("tap accelerationBtn\n wait 1");
    // The click is emitted directly, without asking whether a tap could reach the button, so the
    // purchase itself has to refuse when there is no room.
    session.Find(panel + "/buyBtn")->Get<Button>()->clicked.Emit();
    EXPECT_EQ(acceleration().countOfBoosting(), unitsAfter);
    EXPECT_EQ(Crystals(), 20 - price);
  }
}

TEST_F(Boosters, WithoutCrystalsAnOfferLeadsToTheShopWhileAnyUnitFits) {
  const std::tuple<int, std::string, bool> cases[] = {
      {9, "hardPanel", true}, {10, "hardPanel", false}, {0, "fullPanel", true}, {1, "fullPanel", false}};
  for (const auto& [units, panel, leadsToShop] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", panel, units));
    Run(fmt::format("quit\n set countOfBoosting int {}\n set boosterTime float {}", units, units * 90));
    StartAt(10);
    Run("tap accelerationBtn\n wait 1");
    ASSERT_EQ(!session.WhyNotTappable(*session.Find(panel + "/buyBtn")), leadsToShop);
    if (leadsToShop) Run(fmt::format("tap {}/buyBtn\n expect DonateWindow", panel));
    EXPECT_EQ(acceleration().countOfBoosting(), units);
  }
}

TEST_F(Boosters, EmptyPotsGreyTheRewindButtonOnlyFromItsOwnLevel) {
  // After a reset the button is not locked by level, which leaves the pots to decide.
  Run("set resetCountValue int 1");
  for (const auto& [level, pot, usable] : {std::tuple{6, 0, true}, {7, 0, false}, {7, 1, true}}) {
    StartAt(level, {0, 0}, {pot});
    EXPECT_EQ(!session.WhyNotTappable(*session.Find("rewindTimeBtn")), usable) << level;
  }
}

TEST_F(Boosters, TimedFactorsReachTheGardenAddUpAndSurviveARestart) {
  const struct {
    Kind kind;
    const char* key;
    int seconds;
    float factor;
    std::function<double()> inEffect;
  } cases[] = {
      {Kind::kAcceleration, "extraAccelerationTime", 60, 0.75f, [] { return pot().extraAccelerationValue; }},
      {Kind::kExtraIncome, "extraPerformanceTime", 120, 1.5f, [] { return pot().extraPerformanceValue; }},
      {Kind::kDiscount, "decreasePriceExtraTimer", 60, 0.75f,
       [] { return MarketWindow::instance->CountCurrentPrice(9) / FlowerStats().price[8]; }},
  };
  for (const auto& [kind, key, seconds, factor, inEffect] : cases) {
    SCOPED_TRACE(key);
    // A rest this short must not swallow the grant that follows.
    Run(fmt::format("quit\n set {} float 1", key));
    StartAt(10, {0, 0}, {3});
    EXPECT_NEAR(inEffect(), 1, 1e-3);
    FlyingReward::Of(kind).Pay();
    EXPECT_NEAR(inEffect(), factor, 1e-3);

    session.Wait(40);
    FlyingReward::Of(kind).Pay();
    session.Restart();
    // Two grants add up to twice the seconds, and 40 have been used. For 60 s this waits 78,
    // reaching 118 of 120 with the factor still on; the next 2.5 s pass the end.
    session.Wait(2 * seconds - 42);
    EXPECT_NEAR(inEffect(), factor, 1e-3);
    session.Wait(2.5);
    EXPECT_NEAR(inEffect(), 1, 1e-3);
  }
}

TEST_F(Boosters, AKillKeepsTheTimeUsedAsAQuitDoes) {
  const struct {
    const char* booster;
    std::function<void()> grant;
    std::vector<const char*> keys;
    /// 50 s after the grant.
    std::vector<double> left;
  } cases[] = {
      {"acceleration units",
       [] { acceleration().IncreaseFrequencyByHardBooster(); },
       {"countOfBoosting", "boosterTime", "timeForAnim"},
       {2, 130, 50}},
      {"extra acceleration", [] { FlyingReward::Of(Kind::kAcceleration).Pay(); }, {"extraAccelerationTime"}, {10}},
      {"extra income", [] { FlyingReward::Of(Kind::kExtraIncome).Pay(); }, {"extraPerformanceTime"}, {70}},
      {"discount", [] { FlyingReward::Of(Kind::kDiscount).Pay(); }, {"decreasePriceExtraTimer"}, {10}},
  };
  for (const auto& [booster, grant, keys, left] : cases) {
    SCOPED_TRACE(booster);
    const auto storedAfter = [&](std::string_view end) {
      // The time left by the run before would otherwise be added to the new grant.
      WhileClosed([&] {
        for (const char* key : keys) Saver::DeleteKey(key);
      });
      StartAt(10, {0, 0}, {3});
      grant();
      Run(fmt::format("wait 50\n {}", end));
      std::vector<double> stored;
      session.WithPreferences([&](const Preferences& store) {
        for (const char* key : keys) {
          const int* units = std::get_if<int>(store.Find(key));
          // Units are stored as an int and times as floats. A missing key reads as -1, which is
          // far from any expected value.
          stored.push_back(units ? *units : store.GetFloat(key, -1));
        }
      });
      return stored;
    };
    const std::vector<double> quit = storedAfter("quit"), killed = storedAfter("kill");
    for (size_t i = 0; i < keys.size(); ++i) {
      EXPECT_NEAR(quit[i], left[i], 0.5) << keys[i];
      // Of the last moment of play, a kill may give back what the store had not yet written.
      EXPECT_NEAR(killed[i], quit[i], 1) << keys[i];
    }
  }
}

TEST_F(Boosters, RewindPaysThePotsOrElseTheBedsAboveTheLowest) {
  StartAt(10, {9, 1, 7, 2, 5}, {0, 0, 0});
  // Three empty pots take the three beds just above the lowest: of 1, 2, 5, 7 and 9 these are 2, 5
  // and 7. Three minutes are 180 s.
  EXPECT_THAT(RewindTimeSystem::CountRewindTimeMinutes(3), About((Rate(2) + Rate(5) + Rate(7)) * 180));
  StartAt(10, {0, 0}, {0});
  EXPECT_EQ(RewindTimeSystem::CountRewindTime(1), 0);

  Run("quit\n set totalHardValue int 115");
  StartAt(10, {9, 1}, {3, 6});
  acceleration().IncreaseFrequencyByBooster();
  Run("tap rewindTimeBtn\n wait 1\n tap mediumRewind/buyRewindBtn");
  // Two hours are 7200 s. The running booster has no part in the expected sum.
  EXPECT_THAT(Saver::GetDouble("totalCountRewindIncome"), About((Rate(3) + Rate(6)) * 7200));
  EXPECT_GE(Coins(), Saver::GetDouble("totalCountRewindIncome"));
  Run("wait 1\n tap mediumRewind/buyRewindBtn\n expect no RewindTimeWindow\n expect key totalHardValue 5");
}

TEST_F(Boosters, BalloonBoxesFillTheFreeBedsAndQueueTheRest) {
  StartAt(160, {1, 2, 0, 3, 0});
  const FlyingReward reward = FlyingReward::Of(Kind::kHigherBoxes);
  const int dropped = static_cast<int>(FlowerStats().levelsOfDroppedFlower.back());
  EXPECT_THAT(reward.flowerLevel, testing::AllOf(testing::Gt(dropped), testing::Le(160)));
  reward.Pay();
  EXPECT_FALSE(FlowerbedsController::instance->CheckFreeFlowerbeds());
  // The reward holds five boxes: two fill the empty beds and three wait in the queue.
  EXPECT_EQ(SpawnFlowersBox::instance->queueOfSpawningFlowers, std::vector(3, reward.flowerLevel));

  // With the drop already at the top level there is nothing higher to give, so the reward has to
  // stop at 160.
  const_cast<FlowerStatsHolder&>(FlowerStats()).levelsOfDroppedFlower.back() = 160;
  EXPECT_EQ(FlyingReward::Of(Kind::kHigherBoxes).flowerLevel, 160);
}

TEST_F(Boosters, AnOfferLeftOpenPaysWhatItShowsThoughAnotherBalloonHasStarted) {
  StartAt(10, {0, 0}, {3});
  Run("wait 95");
  FindInScene<FlyingRewardSystem>()->reward = FlyingReward::Of(Kind::kExtraIncome);
  Run("tap balloon\n wait 90");
  // This stands for the next balloon. The open window must have kept its own reward, or the tap
  // would pay the discount.
  FindInScene<FlyingRewardSystem>()->reward = FlyingReward::Of(Kind::kDiscount);
  Run("tap FlyingRewardWindow/okBtn\n until RewardedAd\n until no FlyingRewardWindow");
  EXPECT_EQ(pot().extraPerformanceValue, 1.5f);
}

}  // namespace
}  // namespace pg
