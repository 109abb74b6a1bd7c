/*
 * Checks the wheel's odds, its prizes, the return of video spins and what an interrupted spin
 * costs. A spin is started by its button, runs for several seconds and ends in RewardWOFWindow, by
 * which time the prize is already credited. The game's random generator decides the sector, so the
 * test that needs a certain one seeds it just before the spin.
 */
#include "garden/boxes/spawn_flowers_box.h"
#include "progression/boosters/acceleration_time_system.h"
#include "progression/rewards_fixture.h"
#include "progression/wheel/wheel_of_fortune.h"

namespace pg {
namespace {

class Wheel : public RewardsFixture {
 protected:
  static WheelOfFortune& wheel() { return *WheelOfFortune::instance; }

  int SectorUnderPointer() {
    const auto height = [this](int i) { return session.Find(fmt::format("sector{}/icon", i))->CanvasPosition().y; };
    int top = 0;
    // Canvas heights grow downwards, so the icon with the smallest y is the one under the pointer.
    for (int i = 1; i < std::ssize(kWheelSectors); ++i) top = height(i) < height(top) ? i : top;
    return top;
  }
  void TakePrize() { Run("until RewardWOFWindow\n wait 1\n tap RewardWOFWindow/okBtn"); }
  bool VideoSpinIsOpen() { return !session.WhyNotTappable(*session.Find("rewardSpinBtn")); }
};

TEST(WheelSectors, RollsGiveEachSectorItsChance) {
  std::array<int, 10> percent{};
  for (int roll = 1; roll <= kWheelRolls; ++roll) ++percent[SectorOfRoll(roll)];
  EXPECT_THAT(percent, testing::ElementsAre(10, 25, 7, 10, 2, 5, 20, 5, 15, 1));
}

TEST_F(Wheel, EverySectorPaysWhatThePointerStopsOn) {
  Run("set totalHardValue int 1000");
  // Both open beds are taken and the pot is empty, so won boxes stay in the queue and no flower
  // earns coins that would blur the prize.
  StartAt(10, {4, 5});
  Run("tap wofBtn\n wait 1\n tap freeSpinBtn");
  TakePrize();
  const double small = FlowerStats().prizeWOFSoftCurrencySmallPack[9],
               big = FlowerStats().prizeWOFSoftCurrencyBigPack[9];
  const struct {
    double coins = 0;
    int crystals = 0;
    size_t boxes = 0;
    int seconds = 0;
  } prizes[] = {{.seconds = 180}, {small}, {180 * Rate(5)}, {.boxes = 5}, {.crystals = 3},
                {.seconds = 600}, {big},   {600 * Rate(5)}, {.boxes = 2}, {.crystals = 9}};
  const auto& queue = SpawnFlowersBox::instance->queueOfSpawningFlowers;
  const TimedFactor& extra = AccelerationTimeSystem::instance->extraAcceleration();

  for (int sector = 0; sector < std::ssize(prizes); ++sector) {
    SCOPED_TRACE(sector);
    // Looks for a seed whose first roll lands in this sector; Int leaves out its upper bound,
    // hence the added one.
    int seed = 0;
    while (SectorOfRoll(Random(seed).Int(1, kWheelRolls + 1)) != sector) ++seed;
    Random::Game() = Random(seed);
    // Extra acceleration won earlier runs down during the spin, so the spin's length is taken off
    // first, but not below zero: with nothing left before it, sector 0 must end near 180.
    const double coins = Coins(), seconds = std::max(extra.timeLeft() - WheelOfFortune::kSpinSeconds, 0.0);
    const int crystals = Crystals();
    const size_t boxes = queue.size();

    Run("tap hardSpinBtn\n back\n until RewardWOFWindow");
    EXPECT_EQ(SectorUnderPointer(), sector);
    EXPECT_THAT(Coins() - coins, About(prizes[sector].coins));
    EXPECT_EQ(Crystals() - crystals, prizes[sector].crystals - WheelOfFortune::kHardPrice);
    EXPECT_EQ(queue.size() - boxes, prizes[sector].boxes);
    EXPECT_NEAR(extra.timeLeft() - seconds, prizes[sector].seconds, 1);
    TakePrize();
  }
}

TEST_F(Wheel, VideoSpinsComeBackOneByOneAfterNinetyMinutes) {
  StartAt(10);
  Run("tap wofBtn\n wait 1\n tap freeSpinBtn");
  TakePrize();
  for (const char* time : {"10:00", "10:20", "10:40"}) {
    Run(fmt::format("clock 2026-03-14T{}:00\n tap rewardSpinBtn\n until RewardedAd\n until no RewardedAd\n wait 2",
                    time));
    EXPECT_TRUE(session.WhyNotTappable(*session.Find("WheelOfFortuneWindow/closeBtn")));
    TakePrize();
  }
  // The first video spin was used at 10:00, so it returns at 11:30: the button is still closed a
  // minute before, and 66 seconds later exactly one spin is back.
  Run("clock 2026-03-14T11:29:00\n quit\n start\n tap wofBtn\n wait 1");
  EXPECT_FALSE(VideoSpinIsOpen());
  session.Wait(66);
  EXPECT_TRUE(VideoSpinIsOpen());
  EXPECT_EQ(wheel().VideoSpinsLeft(), 1);
}

TEST_F(Wheel, QuittingInMidSpinCostsNothing) {
  Run("set totalHardValue int 5");
  StartAt(3);
  Run("tap wofBtn\n wait 1\n tap freeSpinBtn\n wait 3\n quit\n start\n tap wofBtn\n wait 1\n tap freeSpinBtn");
  TakePrize();
  // Read after the free prize, which may itself be crystals.
  const int crystals = Crystals();
  Run("tap hardSpinBtn\n wait 3\n quit\n start");
  EXPECT_EQ(Crystals(), crystals);
}

}  // namespace
}  // namespace pg
