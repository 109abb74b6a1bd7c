/*
 * Checks what a player is paid for time away, and that the sum is neither lost nor paid twice. The
 * tests move the session's clock while the game is paused, closed or in another scene, then
 * compare the coins with the tables. In the garden OfflineIncomeWindow holds a payout until it is
 * closed, so the coins arrive only then. The last test covers another path, where the garden goes
 * on earning during another mode and no window is involved.
 */
#include "progression/offline/offline_income.h"

#include "progression/offline/count_extra_coins_and_boxes_controller.h"
#include "progression/rewards_fixture.h"

namespace pg {
namespace {

class TimeAway : public RewardsFixture {
 protected:
  static constexpr int kLevel = 12;
  static double PerSecond() { return FlowerStats().offlineIncomePerSec[kLevel - 1]; }
  static double Cap() { return FlowerStats().maxOfflineIncome[kLevel - 1]; }

  /// Leaves the garden as the events button does, for a scene without an offline window.
  void LeaveGarden() {
    CountExtraCoinsAndBoxesController::instance->RememberLevels();
    CountExtraCoinsAndBoxesController::instance->RememberOpenedFlowerbeds();
    Scenes::Get().Register("Elsewhere", [](Object&) {});
    Scenes::Get().LoadNow("Elsewhere");
  }
};

TEST_F(TimeAway, PaysByTheSecondAfterAMinuteAndTheCapFromTwoHours) {
  StartAt(kLevel);
  // An absence counts in full once it exceeds a minute: 60 seconds pay nothing, 61 pay for all 61.
  // From 7200 seconds the cap holds, and a clock set back pays nothing.
  const std::pair<std::string, double> cases[] = {
      {"+60s", 0},   {"+61s", 61 * PerSecond()}, {"+7199s", 7199 * PerSecond()}, {"+7200s", Cap()}, {"-3h", 0},
      {"+3d", Cap()}};
  for (const auto& [span, income] : cases) {
    SCOPED_TRACE(span);
    const double before = Coins();
    Run(fmt::format("pause\n clock {}\n resume\n wait 1", span));
    ASSERT_EQ(session.Find("OfflineIncomeWindow") != nullptr, income > 0);
    if (income > 0) Run("tap OfflineIncomeWindow/okBtn");
    EXPECT_THAT(Coins() - before, About(income));
  }
}

TEST_F(TimeAway, UntakenPayoutsAddUpWaitForAWindowAndAreTripledTogether) {
  StartAt(kLevel);
  Run("pause\n clock +100s\n resume\n wait 1");
  LeaveGarden();
  Run("pause\n clock +1d\n resume\n wait 1");
  EXPECT_EQ(Coins(), 0);
  Scenes::Get().LoadNow("GameScene");
  Run("wait 1\n tap x2Btn\n until RewardedAd\n until no OfflineIncomeWindow");
  // The video triples the sum of both absences, not just the later one.
  EXPECT_THAT(Coins(), About(3 * (100 * PerSecond() + OfflineIncome::offlineCoefData[1] * Cap())));
}

TEST_F(TimeAway, QuittingLosesNeitherAnUntakenPayoutNorTheTimeInTheBackground) {
  StartAt(kLevel);
  Run("quit\n clock +3h\n start\n until OfflineIncomeWindow\n pause\n clock +3h\n quit\n start\n wait 1\n back");
  EXPECT_THAT(Coins(), About(2 * Cap()));
}

TEST_F(TimeAway, AKilledGameOffersItsUntakenPayoutAgainAndPaysItOnce) {
  StartAt(kLevel);
  Run("pause\n clock +100s\n resume\n until OfflineIncomeWindow\n wait 1.1");
  // Putting this copy back after Quit undoes whatever quitting stored, which leaves the file as a
  // kill would.
  const std::string onDisk = ReadFile(DataFile(Preferences::kFileName));
  session.Quit();
  WriteFile(DataFile(Preferences::kFileName), onDisk);
  Run("start\n wait 1\n tap OfflineIncomeWindow/okBtn\n quit\n start\n wait 1\n expect no OfflineIncomeWindow");
  EXPECT_THAT(Coins(), About(100 * PerSecond()));
}

TEST_F(TimeAway, TheGardenEarnsAndFillsItsFreeBedsDuringAnotherMode) {
  const struct {
    int seconds;
    int paidSeconds;
    size_t boxes;
  } cases[] = {{14, 14, 0}, {50, 50, 3}, {100, 100, 4}, {-500, 0, 0}};
  for (const auto& [seconds, paidSeconds, boxes] : cases) {
    SCOPED_TRACE(seconds);
    // Boxes left by the previous case would spoil the count.
    WhileClosed([] { SaveLoadManager::SaveFlowerQueue({}); });
    StartAt(kLevel, {1, 0, 0, 0, 0}, {3, 0, 5});
    LeaveGarden();
    const double before = Coins();
    Run(fmt::format("clock {:+}s\n pause", seconds));
    // Only the pots earn: 50 seconds pay 50 * (Rate(3) + Rate(5)), and the level 1 flower in its
    // bed adds nothing.
    EXPECT_THAT(Coins() - before, About(paidSeconds * (Rate(3) + Rate(5))));
    EXPECT_EQ(SaveLoadManager::LoadFlowerQueueData().size(), boxes);

    // The free beds are counted over the whole visit.
    Run("resume\n clock +1h\n pause");
    // Four of the five beds are empty, so four boxes is the limit even after an hour.
    EXPECT_EQ(SaveLoadManager::LoadFlowerQueueData().size(), 4);
  }
}

}  // namespace
}  // namespace pg
