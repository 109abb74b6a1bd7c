/*
 * Plays whole gardens and checks which flowers, boxes, opened slots and queued spawns come out. A
 * test sets up a garden, acts on it through script lines or direct calls on the controllers, and
 * then reads the slots as they are drawn, the live spawn queue or the stored records. Slots count
 * from 0, and an expected list of flowers ends at the last occupied slot. Restarts and scene
 * reloads in between make the checks cover what was stored, not just what was in memory.
 */
#include "frame/asset_loader_system.h"
#include "garden/boxes/spawn_flowers_box.h"
#include "garden/garden_fixture.h"
#include "garden/market/market_window.h"
#include "platform/test_platform.h"
#include "progression/offline/count_extra_coins_and_boxes_controller.h"

namespace pg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using BoardTest = GardenTest;

// Gives the positions of the set flags in ascending order, so {true, false, true} becomes 0, 2 and
// a failed check names the slots.
std::vector<int> OpenIndexes(const std::vector<bool>& flags) {
  std::vector<int> indexes;
  for (int i = 0; i < std::ssize(flags); ++i) {
    if (flags[i]) indexes.push_back(i);
  }
  return indexes;
}

const std::vector<int>& Queue() { return SpawnFlowersBox::instance->queueOfSpawningFlowers; }

TEST_F(BoardTest, SavedGamesOfBothAgesLoadAsGardens) {
  const struct {
    const char* folder;
    Levels beds;
    Levels queue;
    int buysOfLevel19;
  } cases[] = {
      // The two free beds are filled from the end of the queue.
      {"current", {20, 23, 22, 22, 19, Box(20), 20, Box(4), Box(4)}, {2, 1, 3}, 39},
      {"older", {23, 20, 23, 23, 21, Box(22), 22, Box(1), Box(1)}, {4, 3, 5}, 13},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.folder);
    // The sample is copied after Prepare has quit the game and before the start line below, so the
    // game finds the copied files when it loads.
    Prepare({.level = 24});
    std::filesystem::copy(SampleRecords() / each.folder, session.options().platform.dataFolder,
                          std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    Do("set highestFlowerLevel int 24\nstart");
    EXPECT_EQ(Beds(), each.beds);
    EXPECT_THAT(Pots(), ElementsAre(24, 23, 22));
    EXPECT_EQ(Queue(), each.queue);
    EXPECT_EQ(SaveLoadManager::LoadFlowerStorageData()->flowerbedsOpened.size(), 17u);
    EXPECT_EQ(SaveLoadManager::LoadFlowerPriceData()->flowerCountOfBuying.size(), 160u);
    // Entry 0 belongs to level 1, so level 19 is entry 18.
    EXPECT_EQ(MarketWindow::instance->countOfFlowerBuying[18], each.buysOfLevel19);
  }
}

TEST_F(BoardTest, ANewPlayerFindsBoardCoinsAndQueueAsTheyWere) {
  Do("include garden/first_steps.play");
  // Seven spawns of level 3 are asked for. Two are still queued at the end, so five found a bed.
  SpawnFlowersBox::instance->SpawnFlowersAndMakeQueue(3, 7);
  const Levels beds = Beds(), pots = Pots();
  const double coins = Coins();
  session.Restart();
  EXPECT_EQ(Beds(), beds);
  EXPECT_EQ(Pots(), pots);
  EXPECT_EQ(Coins(), coins);
  EXPECT_THAT(Queue(), ElementsAre(3, 3));
}

TEST_F(BoardTest, ALostFileComesFromTheBackupAndWithoutOneTheEarnedSlotsStayOpen) {
  Start({.level = 9, .beds = {5, 6, 7, 8, 9, 4, 3, 2}, .pots = {9}});
  Do("wait 21\nquit");
  Stored([] { SaveLoadManager::DeleteFile("flwst.sv"); });
  session.Start();
  EXPECT_THAT(Beds(), ElementsAre(5, 6, 7, 8, 9, 4, 3, 2));
  EXPECT_TRUE(SaveLoadManager::CheckFileExistingByFileName("flwst.sv"));

  session.Quit();
  // Without either file the flowers are lost and the garden begins with two of level 1, but the
  // eight opened beds must remain.
  Stored([] { SaveLoadManager::DeleteFile("flwst.sv") && SaveLoadManager::DeleteFile(".bfn"); });
  session.Start();
  EXPECT_THAT(Beds(), ElementsAre(1, 1));
  EXPECT_EQ(Board().CountOpenedFlowerbeds(), 8);
}

TEST_F(BoardTest, ABedWhoseFlowerIsStillLoadingIsNotFree) {
  Start({.level = 2, .beds = {2, 1, 2}});
  // Empties the cache, so that the reloaded scene has to wait the two seconds of latency for its
  // pictures.
  AssetLoaderSystem::instance->CleanAllFlowers();
  Assets::Get().latency = 2;
  Scenes::Get().LoadNow("GameScene");
  session.Step();
  ASSERT_THAT(Beds(), IsEmpty());
  // No flower can be seen yet, but all three open beds are taken. The new spawn must go to the
  // queue instead of landing on one of them.
  SpawnFlowersBox::instance->SpawnFlowersAndMakeQueue(1, 1);
  session.Wait(3);
  EXPECT_THAT(Beds(), ElementsAre(2, 1, 2));
  EXPECT_THAT(Queue(), ElementsAre(1));
}

TEST_F(BoardTest, BoughtSlotsSkipTheVipOnesAndTheLastLockedOnesLeadToTheBestOffer) {
  Start({.level = 60});
  Do("tap beds/13\nwait 1\nexpect ExtraFlowerbedWindow/buyFlowerbed\nback");

  // Beds 13 and 14 and pot 8 are the VIP slots, so buying goes past them to beds 15 and 16. After
  // that a tap on a slot that is still locked leads to the best offer.
  for (int i = 0; i < 3; ++i) {
    Board().OpenExtraFlowerbed();
    Board().OpenExtraFlowerpot();
  }
  EXPECT_THAT(OpenIndexes(SaveLoadManager::LoadBackUp()->flowerbedsOpened),
              ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16));
  EXPECT_THAT(OpenIndexes(SaveLoadManager::LoadBackUp()->flowerPotsOpened), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
  for (const char* slot : {"beds/14", "pots/8"}) {
    session.Tap(slot);
    Do("wait 1\nexpect bestOfferWindow\nback");
  }
  Do("tap pots/8\nwait 1\ntap buy/buyBtn");
  EXPECT_EQ(FlowerbedsController::instance->CountOpenedFlowerbeds(), Limits::kFlowerbeds);
  EXPECT_EQ(FlowerPotsController::instance->CountOpenedFlowerpots(), Limits::kFlowerPots);
}

TEST_F(BoardTest, TheVipSlotsDoNotCountAgainstThoseThatLevelsOpen) {
  Start({.level = 2, .beds = {2, 2}});
  Board().OpenFlowerbedsByVIPMembership();
  // With three ordinary beds open, the two VIP ones must not shift the level named in the text.
  // The merge of 2 and 2 then reaches level 3, which opens bed 3.
  Do("tap beds/9\nwait 1\nexpect text topText \"The next one opens at level 3\"\nback\ndrag beds/0 beds/1\nuntil "
     "NewLevelWindow/okBtn");
  EXPECT_THAT(OpenIndexes(Board().record().flowerbedsOpened), ElementsAre(0, 1, 2, 3, 13, 14));
  EXPECT_THAT(OpenIndexes(Board().record().flowerPotsOpened), ElementsAre(0, 1, 2, 8));
  EXPECT_EQ(session.TextOf("incomePanel/count"), "+2");
}

TEST_F(BoardTest, ASaveBetweenTheTwoStepsOfAResetKeepsTheStartingFlowers) {
  Start({.level = 160, .beds = {150, 150, Box(9)}, .pots = {160}});
  Board().ResetProgress();
  // What is saved at this point must not bring the flowers of level 150 back when the second step
  // runs.
  Board().SetOpenedAndBusyFlowerBedForSaving();
  EXPECT_TRUE(session.WhyNotTappable(*session.Find("beds/0")));
  Board().DestroyAndCreateFlowersForReset();
  session.Wait(0.2);
  EXPECT_THAT(Beds(), ElementsAre(1, 1));
  EXPECT_THAT(Pots(), IsEmpty());
  EXPECT_EQ(Board().CountOpenedFlowerbeds(), 13);
}

TEST_F(BoardTest, BoxesDropEvery15SecondsOnceTheFirstHasBeenOpened) {
  Prepare({.level = 3, .beds = {Box(2)}});
  Do("delete openBoxesTutotial\nstart\nwait 16");
  EXPECT_THAT(Beds(), ElementsAre(Box(2)));
  // The 16 seconds before this tap brought no box, as the timer waits for the first one to be
  // opened. The next two waits bracket the drop: nothing after 13.5 seconds, a box after 14.5.
  Do("tap beds/0\nwait 13.5");
  EXPECT_THAT(Beds(), ElementsAre(2));
  Do("wait 1");
  EXPECT_THAT(Beds(), ElementsAre(2, Box(1)));
}

TEST_F(BoardTest, RewardBoxesWaitInTheQueueThroughARestart) {
  Start({.level = 2, .beds = {1, 1}});
  SpawnFlowersBox::instance->SpawnFlowersAndMakeQueue(6, 3);
  session.Restart();
  EXPECT_THAT(Beds(), ElementsAre(1, 1, Box(6)));
  EXPECT_THAT(Queue(), ElementsAre(6, 6));
  // One of the three boxes took the free bed 2. This merge empties bed 0, which takes the next box
  // and leaves one in the stored queue.
  Do("drag beds/0 beds/1\nwait 0.2");
  EXPECT_THAT(Beds(), ElementsAre(Box(6), 2, Box(6)));
  EXPECT_THAT(SaveLoadManager::LoadFlowerQueueData(), ElementsAre(6));
}

TEST_F(BoardTest, TheBoxesOfTheTimeAwayJoinAQueueThatComesFromItsBackup) {
  Start({.level = 3, .beds = {1, 2, 3, 0}});
  CountExtraCoinsAndBoxesController::instance->RememberOpenedFlowerbeds();
  // Only the backup knows 3, 2 once the file is deleted. The box of the minute away joins behind
  // them, and as beds are filled from the end, {3, 2, 1} puts Box(1) in the free bed and leaves 3,
  // 2.
  SaveLoadManager::SaveFlowerQueueBackup({3, 2});
  SaveLoadManager::DeleteFile("flwque.sv");
  Do("clock +1m");
  Scenes::Get().LoadNow("GameScene");
  session.Wait(0.2);
  EXPECT_THAT(Beds(), ElementsAre(1, 2, 3, Box(1)));
  EXPECT_THAT(Queue(), ElementsAre(3, 2));
}

}  // namespace
}  // namespace pg
