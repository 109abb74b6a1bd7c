/*
 * Plays the event boards through a session and checks merging, selling, timed merges, locked pots,
 * backups and the top level. Most tests set up a board with Begin, act through short scripts given
 * to Run, and compare the stored beds, the balance and the crystals. StartInEvent stands for
 * quitting and coming back, so what is checked after it has survived in storage. Beds are listed
 * by index with 0 for an empty one, and tables by level - 1, so the reward for level 5 is at index
 * 4.
 */
#include "events/board/bed_grid.h"
#include "events/event_fixture.h"

namespace pg::CommonEventLogic {
namespace {

using testing::ElementsAre;
using EventBoardTest = EventFixture;

TEST(BedGrid, FindsTheMergeInCandidateOrder) {
  // The order of these lists matters, as it decides which two beds join a merge. They fit
  // staggered rows of 5, 4, 5 and 4 beds: bed 8 touches 7 beside it, 3 and 4 in one neighbouring
  // row and 12 and 13 in the other.
  EXPECT_THAT(TouchingBeds(0), ElementsAre(1, 5));
  EXPECT_THAT(TouchingBeds(8), ElementsAre(7, 3, 12, 13, 4));
  EXPECT_THAT(TouchingBeds(11), ElementsAre(12, 10, 7, 16, 15, 6));

  // The search starts from the first bed listed in each case. From 7 the merge centres on 6, which
  // touches both others. From 11 four beds match and the first two candidates, 12 and 10, are
  // taken. Bed 4 touches neither 5 nor 6, two beds are too few, and level 20 does not merge even
  // where level 1 would.
  const struct {
    Levels alike;
    int level;
    std::optional<MergeOfThree> merge;
  } cases[] = {
      {{7, 5, 6}, 1, MergeOfThree{6, {7, 5}}},
      {{11, 6, 10, 12, 16}, 4, MergeOfThree{11, {12, 10}}},
      {{4, 5, 6}, 1, std::nullopt},
      {{7, 6}, 1, std::nullopt},
      {{6, 5, 7}, 20, std::nullopt},
  };
  for (const auto& [alike, level, merge] : cases) {
    Levels levels(18);
    for (const int bed : alike) levels[bed] = level;
    EXPECT_EQ(FindMerge(levels, alike.front()), merge) << "from bed " << alike.front();
  }
}

TEST_F(EventBoardTest, MergesChainAndEachNewLevelPaysOnce) {
  // The drag makes three 3s on beds 0 to 2, which become a 4 on bed 1. That touches the 4s on beds
  // 5 and 6, and the three become a 5. Level 4 was reached before, so only level 5 pays.
  Begin({.beds = {3, 3, 0, 0, 3, 4, 4}, .topLevel = 4});
  Run("drag beds/4 beds/2\n wait 1");
  EXPECT_THAT(StoredBeds(), ElementsAre(0, 5));
  EXPECT_EQ(event().topLevel(), 5);
  EXPECT_EQ(balance(), table().levelUpRewardCoins[4]);
  EXPECT_EQ(crystals(), table().levelUpRewardCrystals[4]);
  EXPECT_EQ(Reports("MERGE_EV_LEVELUP").size(), 1);

  // Asking for 9 raises the top level from 5 by a single step.
  event().UpgradeTopLevel(9);
  EXPECT_EQ(event().topLevel(), 6);
}

TEST_F(EventBoardTest, AnItemFlyingIntoAMergeTakesNoFurtherPartAndSurvivesAQuit) {
  Begin({.beds = {3, 3, 0, 0, 3, 0, 0, 0, 0, 3}, .topLevel = 5});
  // The second drag comes while the first three items are still flying. Bed 6 touches bed 1, yet
  // its 3 must stay out of the merge.
  Run("drag beds/4 beds/2\n drag beds/9 beds/6");
  // Tries to take away an item that is already on its way into the merge, which must have no
  // effect.
  session->Drag(board().beds()[0]->object().CanvasPosition(), board().beds()[17]->object().CanvasPosition());
  EXPECT_THAT(StoredBeds(), ElementsAre(3, 3, 3, 0, 0, 0, 3));
  session->Wait(1);
  EXPECT_THAT(StoredBeds(), ElementsAre(0, 4, 0, 0, 0, 0, 3));

  Begin({.beds = {3, 3, 0, 0, 3}, .topLevel = 5});
  Run("drag beds/4 beds/2");
  // Quits before the flight has ended. The store still held three 3s at that moment, and the merge
  // is completed on the way back in.
  StartInEvent();
  EXPECT_THAT(StoredBeds(), ElementsAre(0, 4));
}

TEST_F(EventBoardTest, AnOutgrownItemIsPaidForOnceAndIsOutOfPlay) {
  Begin({.kind = Mushroom, .beds = {4, 4, 0, 0, 4, 0, 0, 0, 0, 2, 0, 0, 0, 3}, .topLevel = 4});
  Run("drag beds/4 beds/2\n until NewFruitWindow\n back");
  // Reaching level 5 moves this to 3, which makes the 2 on bed 9 outgrown but not the 3 on bed 13.
  // The outgrown item pays price[3], not the price of its own level.
  ASSERT_EQ(event().LevelBoughtByCoins(), 3);
  const double paid = table().levelUpRewardCoins[4] + table().price[3];
  EXPECT_EQ(balance(), paid);
  EXPECT_THROW(Run("drag beds/9 beds/10"), PlayError);
  // Neither another sale nor a restart may pay for the same item again.
  board().SellOldItems();
  StartInEvent();
  EXPECT_EQ(balance(), paid);
  EXPECT_THAT(StoredBeds(), ElementsAre(0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3));
}

TEST_F(EventBoardTest, RefusedAndInterruptedDragsLoseNothing) {
  // Tries in turn a bed and a pot that hold another level, a locked pot, a place with no target,
  // and a drag with two fingers down. The item must be back on bed 0 after each.
  Begin({.kind = Mushroom, .beds = {2, 3}, .pots = {1}, .topLevel = 3});
  Run("drag beds/0 beds/1\n drag beds/0 pots/0\n drag beds/0 pots/1\n drag beds/0 540,300\n"
      "fingers 2\n drag beds/0 beds/9\n fingers 1");
  const Vec2 home = board().beds()[0]->object().CanvasPosition();
  // Uses raw input instead of a scripted drag, so that the finger is still down over the open bin
  // when the pause comes.
  Input::Get().FingerDown(0, home);
  Input::Get().FingerMove(0, session->Find("bin")->CanvasPosition());
  session->Step();
  EXPECT_TRUE(FindInScene<DeleteBtnController>()->isOpened());
  Run("pause\n resume\n wait 0.1");
  EXPECT_FALSE(FindInScene<DeleteBtnController>()->isOpened());
  EXPECT_EQ(board().beds()[0]->ItemInPlay()->object().CanvasPosition(), home);
  EXPECT_THAT(StoredBeds(), ElementsAre(2, 3));
}

TEST_F(EventBoardTest, OnlyTheTimedBoardsBinsPayAndBothByTheCactusPrices) {
  for (const EventKind each : kEventCycle) {
    Begin({.kind = each, .beds = {3}, .topLevel = 3});
    Run("drag beds/0 bin");
    const bool pays = each == Cactus || each == Vegetable;
    // A level 3 item brings half of price[2], and the vegetable board also takes that price from
    // the cactus table.
    EXPECT_EQ(balance(), pays ? RulesOf(Cactus).table().price[2] / 2 : 0) << rules().name;
    EXPECT_THAT(StoredBeds(), testing::IsEmpty());
  }
}

TEST_F(EventBoardTest, ATimedMergeIsSkippedOnlyWithEnoughCrystals) {
  // Here two equal items start a timed merge. Skipping one costs both crystals, so the second tap
  // has nothing left to pay with. The 20s neither merge with each other nor land on a bed whose
  // merge is running.
  Begin({.kind = Vegetable, .beds = {14, 14, 14, 14, 20, 20}, .topLevel = 15, .crystals = 2});
  ASSERT_EQ(table().mergeTime[14], 120);
  Run("drag beds/0 beds/1\n drag beds/2 beds/3\n drag beds/4 beds/5\n drag beds/4 beds/1\n wait 1\n"
      "expect text beds/1/containedPanel/mergeTimer/bell/skip 2\n tap beds/1\n tap beds/3");
  EXPECT_EQ(crystals(), 0);
  EXPECT_EQ(board().beds()[1]->LevelInPlay(), 15);
  EXPECT_TRUE(board().beds()[3]->HasTimer());
  // Bed 3 is stored with level 15 although its timer is still running, since the store holds the
  // level that the merge will give.
  EXPECT_THAT(StoredBeds(), ElementsAre(0, 15, 0, 15, 20, 20));
}

TEST_F(EventBoardTest, ATimedMergeKeepsItsTrueTimeOverPausesRestartsMidnightAndClockChanges) {
  Begin({.kind = Vegetable, .beds = {14, 14}, .topLevel = 14});
  // Reads the minutes up to the colon and the seconds from the fourth character on, so it relies
  // on minutes of two digits.
  const auto secondsLeft = [&] {
    const std::string text = session->TextOf("timerText");
    return std::stoi(text) * 60 + std::stoi(text.substr(3));
  };
  // One minute before midnight, so that a merge of two minutes runs across the change of day.
  session->clock().Set(DateTime::Now().Date().AddDays(1).AddSeconds(-60));
  Run("drag beds/0 beds/1\n pause\n clock +20s\n resume");
  EXPECT_NEAR(secondsLeft(), 100, 1);
  // The clock goes back during the pause and forward again after it, and the 100 seconds left must
  // not change.
  Run("pause\n clock -10s\n resume\n clock +10s");
  EXPECT_NEAR(secondsLeft(), 100, 1);
  StartInEvent();
  // The wider tolerance allows for the few seconds that a restart takes.
  EXPECT_NEAR(secondsLeft(), 96, 4);
  // Now the stored start lies in the future. The merge begins its 120 seconds anew instead of
  // lasting an hour longer.
  Run("clock -1h");
  StartInEvent();
  EXPECT_NEAR(secondsLeft(), 119, 1);
  Run("clock +2h");
  StartInEvent();
  EXPECT_EQ(board().beds()[1]->LevelInPlay(), 15);
  EXPECT_EQ(balance(), table().levelUpRewardCoins[14]);
}

TEST_F(EventBoardTest, AfterTheClockIsPutBackATimedMergeTakesNoLongerThanItsOwnTime) {
  Begin({.kind = Vegetable, .beds = {14, 14}, .topLevel = 14});
  Run("drag beds/0 beds/1\n clock -2d");
  StartInEvent();
  EXPECT_TRUE(board().beds()[1]->HasTimer());
  // Three minutes exceed the merge's 120 seconds. Were the old start date still in force, two more
  // days would have to pass.
  Run("clock +3m");
  StartInEvent();
  EXPECT_EQ(board().beds()[1]->LevelInPlay(), 15);
}

TEST_F(EventBoardTest, AStoredTimerWithNoStartDateGivesItsItemInsteadOfBlockingTheBed) {
  Begin({.kind = Cactus, .topLevel = 4});
  BoardState stored = rules().NewBoard();
  // A bed with a start date that is empty, as opposed to a plain item, which has none. Loading
  // must give the item and also store the bed again as a plain one.
  stored.beds[0] = {4, DateTime()};
  rules().files.save(stored, false);
  StartInEvent();
  EXPECT_EQ(board().beds()[0]->LevelInPlay(), 4);
  EXPECT_EQ(rules().files.load(false)->beds[0], BedState{4});
}

TEST_F(EventBoardTest, ATimedBoardSellsAnOutgrownItemAsItArrives) {
  Begin({.kind = Cactus, .beds = {1, 9}, .topLevel = 9});
  session->Wait(1);
  // The level 1 item is far below the top level of 9 and is sold without any action by the player,
  // which also leaves its bed free.
  EXPECT_EQ(balance(), table().price[event().LevelBoughtByCoins()]);
  EXPECT_FALSE(board().beds()[0]->IsBusy());
}

TEST_F(EventBoardTest, LockedPotsOpenForTwoVideosOrCrystalsAndStayOpen) {
  for (const EventKind each : {Cactus, Mushroom, Vegetable}) {
    // Pot 2 takes 50 of the 60 crystals, so the 10 left at the end show that pot 1 was opened by
    // videos alone.
    Begin({.kind = each, .beds = {1, 2}, .topLevel = 2, .crystals = 60});
    Run("tap pots/2\n tap pots/1");
    WatchVideo();
    StartInEvent();
    // After one video the count of 1/2 survives the restart, but the pot still refuses an item
    // until the second has been watched.
    Run("expect text pots/1/blockPanel 1/2\n drag beds/0 pots/1\n expect no pots/1/containedPanel/item\n tap pots/1");
    WatchVideo();
    StartInEvent();
    Run("drag beds/0 pots/1\n drag beds/1 pots/2");
    EXPECT_THAT(rules().files.load(false)->pots, ElementsAre(PotState{0, true}, PotState{1, true}, PotState{2, true}));
    EXPECT_EQ(crystals(), 10);
  }

  Begin({.kind = Cactus});
  // With the value already at 3, one video opens pot 1, and the tap on pot 2 must not open that
  // one along with it.
  Run("set cactusAdsValue int 3\n tap pots/1");
  WatchVideo();
  Run("tap pots/2");
  EXPECT_TRUE(board().pots()[1]->opened);
  EXPECT_FALSE(board().pots()[2]->opened);
}

TEST_F(EventBoardTest, EveryBoardWritesItsBackupWhichCountsFromLevelThree) {
  for (const EventKind each : kEventCycle) {
    Begin({.kind = each, .beds = {3}, .topLevel = 3});
    // Longer frames make the minute of waiting on each board cheaper to run.
    session->options().step = 0.25f;
    session->Wait(57);
    EXPECT_FALSE(SaveLoadManager::CheckFileExistingByFileName(rules().files.backup));
    session->Wait(4);
    // With the main file gone, the board found after the restart can only come from the backup,
    // written between 57 and 61 seconds.
    SaveLoadManager::DeleteFile(rules().files.main);
    session->Restart();
    EXPECT_EQ(event().progress.BoardOrNew().beds[0].level, 3) << rules().name;
    // The backup is ignored when the stored top level is below 3, so this restart finds no board.
    Saver::SetData(rules().progress.topLevel, 2);
    session->Restart();
    EXPECT_FALSE(event().progress.board());
  }
}

TEST_F(EventBoardTest, TheTopLevelIsNeverBelowWhatTheStoredBoardHasReached) {
  // As after a lost preference store, whose top levels went with it while the boards stayed. With `merging`, the first
  // bed's timed merge has just begun.
  const auto load = [&](EventKind each, const Levels& beds, const Levels& pots, std::optional<int> storedTop,
                        bool merging = false) {
    Reset();
    kind = each;
    SetUpEventBoard(*session, rules(), beds, pots);
    session->WithPreferences([&](Preferences&) {
      BoardState stored = *rules().files.load(false);
      if (merging) stored.beds[0].mergeStart = DateTime::Now();
      rules().files.save(stored, false);
      // No value means that the key itself is removed, which differs from a stored 0.
      storedTop ? Saver::SetData(rules().progress.topLevel, *storedTop) : Saver::DeleteKey(rules().progress.topLevel);
      // Starts the balance from 0, so that later checks see only what is paid after loading.
      Saver::SetDouble(rules().progress.balance, 0);
    });
    StartInEvent();
  };
  // The expected level is the highest among beds, pots and the stored value. In the last case the
  // 15 counts as 14 while its merge is running.
  const struct {
    EventKind kind;
    Levels beds;
    Levels pots;
    bool merging;
    std::optional<int> storedTop;
    int topLevel;
  } cases[] = {
      {Fruit, {5, 8}, {}, false, std::nullopt, 8},
      {Fruit, {2}, {6}, false, std::nullopt, 6},
      {Fruit, {1, 1}, {}, false, std::nullopt, 1},
      {Fruit, {3}, {2}, false, 9, 9},
      // A merge under way has reached only the level that it merges; its own is reached when it ends.
      {Vegetable, {15, 14}, {}, true, std::nullopt, 14},
  };
  for (const auto& [each, beds, pots, merging, storedTop, topLevel] : cases) {
    load(each, beds, pots, storedTop, merging);
    EXPECT_EQ(event().topLevel(), topLevel) << rules().name << " from " << storedTop.value_or(0);
  }

  // No level-up reward pays again over the board, and that of a merge under way pays when it ends.
  load(Fruit, {5, 5, 0, 0, 5, 6}, {}, std::nullopt);
  Run("drag beds/4 beds/2\n wait 1");
  EXPECT_THAT(StoredBeds(), ElementsAre(0, 6, 0, 0, 0, 6));
  EXPECT_EQ(balance(), 0);
  EXPECT_EQ(crystals(), 0);
  load(Vegetable, {15, 14}, {}, std::nullopt, true);
  Run("clock +3m");
  StartInEvent();
  EXPECT_EQ(event().topLevel(), 15);
  EXPECT_EQ(balance(), table().levelUpRewardCoins[14]);
  EXPECT_EQ(crystals(), table().levelUpRewardCrystals[14]);
}

TEST_F(EventBoardTest, TheSampleBoardsLoad) {
  const struct {
    EventKind kind;
    const char* folder;
    const char* checks;
  } samples[] = {
      {Fruit, "current", "expect text pots/0/containedPanel 6\n expect text beds/11 3"},
      {Mushroom, "current", "expect text pots/2/containedPanel 4\n expect pots/1/blockPanel\n expect text beds/4 6"},
      {Cactus, "current", "expect text pots/1/containedPanel 5\n expect pots/2/blockPanel\n expect text beds/3 4"},
      {Vegetable, "current", "expect text beds/6 5\n expect text beds/12 4\n expect no mergeTimer"},
      {Cactus, "older", "expect no pots/1/blockPanel\n expect pots/2/blockPanel"},
  };
  const std::filesystem::path records = ProgramFolder() + "/test_data/records";
  for (const auto& sample : samples) {
    Reset();
    kind = sample.kind;
    SetUpEventBoard(*session, rules(), {}, {});
    // Stored before the event starts, so that the top level does not have to be worked out from
    // the recorded board.
    session->WithPreferences([&](Preferences&) { Saver::SetData(rules().progress.topLevel, 6); });
    // Replaces the empty board file that the setup has just written, so it must come after it.
    std::filesystem::copy(records / sample.folder / rules().files.main, session->options().platform.dataFolder,
                          std::filesystem::copy_options::overwrite_existing);
    // A fixed time makes the state of recorded timers independent of the day on which the test
    // runs.
    Run("clock 2027-01-01T12:00:00");
    StartInEvent();
    Run(sample.checks);
  }
}

}  // namespace
}  // namespace pg::CommonEventLogic
