/*
 * Checks when the garden's reset is offered, what it clears and what it keeps. The tests set up a
 * garden at or just below level 160, the top, and most confirm through the level window, then look
 * at the board, the currencies and the saved records. The rebuild comes a moment after the
 * confirmation, so one test waits it out and another acts inside that gap.
 */
#include "garden/board/slot_groups.h"
#include "garden/boxes/spawn_flowers_box.h"
#include "garden/income/produce_income.h"
#include "garden/market/market_window.h"
#include "garden/market/quick_buy.h"
#include "progression/boosters/acceleration_time_system.h"
#include "progression/quests/achievement_catalogue.h"
#include "progression/quests/achievement_system.h"
#include "progression/rewards_fixture.h"

namespace pg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Reset : public RewardsFixture {
 protected:
  void Confirm() { Run("tap levelBtn\n wait 1\n tap resetBtn\n wait 1\n tap confirmBtn"); }
};

TEST_F(Reset, IsOfferedAtTheFirstMergeAfterTheTopAndThenOnlyForTopFlowers) {
  // The first pair makes level 160 without an offer; the next merge brings it, though only of
  // level 1 flowers and after a restart. From then on a level 2 merge brings nothing, while a
  // merge to 160 does.
  StartAt(159, {159, 159, 1, 1, 2, 2, 159, 159});
  Run("drag beds/0 beds/1\n wait 0.5\n expect no ResetWindow\n quit\n start");
  Run("drag beds/2 beds/3\n until ResetWindow\n wait 1\n back");
  Run("drag beds/4 beds/5\n wait 0.5\n expect no ResetWindow");
  Run("drag beds/6 beds/7\n until ResetWindow");
}

TEST_F(Reset, StartsTheGardenAgainAndKeepsSlotsAndBoosters) {
  Run("set totalSoftValue text 1E+20\n set totalHardValue int 4\n set resetCountValue int 1");
  StartAt(160, {160, 7, 8}, {150, 0});
  // Queued boxes, a raised price and a completed achievement give the reset something to clear;
  // the booster must outlive it.
  SpawnFlowersBox::instance->SpawnFlowersAndMakeQueue(100, 3);
  MarketWindow::instance->countOfFlowerBuying[0] = 30;
  AchievementSystem::instance->CheckGettingLevelCompleteAchievement(160);
  AccelerationTimeSystem::instance->IncreaseFrequencyByBooster();
  Confirm();
  session.Wait(1.5);

  EXPECT_EQ(Coins(), 0);
  // The reset itself adds 50 crystals to the 4 set above.
  EXPECT_EQ(Crystals(), 54);
  EXPECT_EQ(ResetCount(), 2);
  EXPECT_EQ(LevelController::HighestFlowerLevel(), 1);
  EXPECT_THAT(FlowerbedsController::instance->ReturnLevelOfFlowersInFlowerbeds(), ElementsAre(1, 1));
  EXPECT_EQ(FlowerbedsController::instance->CountOpenedFlowerbeds(), 3);
  EXPECT_THAT(FlowerPotsController::instance->ReturnLevelOfFlowersInFlowerPots(), IsEmpty());
  EXPECT_THAT(SaveLoadManager::LoadFlowerQueueData(), IsEmpty());
  EXPECT_THAT(QuickBuy::instance->currentPrice, About(FlowerStats().price[0]));
  EXPECT_EQ(AchievementSystem::instance->Achievements(), AchievementCatalogue::Fresh(FlowerStats()));
  EXPECT_EQ(SaveLoadManager::LoadAchievementDictionaryBackup(), AchievementCatalogue::Fresh(FlowerStats()));
  EXPECT_EQ(FindInScene<ProduceIncome>()->boostValue, 0.5f);
  Run("expect no questsTrigger\n drag beds/0 pots/0\n wait 0.2");
  ASSERT_TRUE(session.WaitUntil([] { return Coins() > 0; }));
  // At a reset count of 2 the level 1 flower's first payment is 1.2 times its table value.
  EXPECT_THAT(Coins(), About(1.2 * FlowerStats().performance[0]));
}

TEST_F(Reset, NothingInTheSecondBeforeTheRebuildLosesTheStarters) {
  StartAt(160, {9, 9, 0}, {150});
  Confirm();
  EXPECT_THROW(session.Drag("beds/0", "beds/1"), PlayError);
  // A save in this gap must not put the old level 9 flowers back in place of the starters.
  OpenFlowerStorage::instance->SetOpenedAndBusyFlowerBedForSaving();
  session.Restart();
  EXPECT_THAT(FlowerbedsController::instance->ReturnLevelOfFlowersInFlowerbeds(), ElementsAre(1, 1));
  EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace pg
