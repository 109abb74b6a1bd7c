/*
 * Follows a run of an event from its opening through the tutorial to its finish, with quits,
 * kills, pauses and leaps of the clock at the awkward moments between. Most tests set up a device,
 * play a script, then restart or resume and check that rewards are paid once and that stored
 * progress is neither lost nor repeated. The week lasts 168 h, or 10080 min, so leaps of 169 h
 * land past its end and leaps of 10079 min leave one minute to play.
 */
#include "event_variants/pot_lock.h"
#include "events/boosters/event_booster.h"
#include "events/event_fixture.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg::CommonEventLogic {
namespace {

using EventRunTest = EventFixture;

TEST_F(EventRunTest, OpensByItsBranchItsDatesAndItsSkippedDays) {
  constexpr int kNever = -1;
  // Hours ago.
  const struct {
    EventKind kind;
    // Decides which event waits on the first launch and which on its start timer: Cactus opens by
    // the launch on its own branch and by the timer on the other. The row with FRUIT shows that
    // capitals make no difference.
    const char* branch;
    // A launch must lie 36 h back and a start timer 48 h, and a skip counts for 24 h: 12 h and one
    // skip just reach 36. A first entry keeps the event open at 167 h and shuts it at 168.
    int firstLaunch, startTimer, firstEntry, finish, skips;
    bool open;
  } cases[] = {
      {Fruit, "fruit", 35, kNever, kNever, kNever, 0, false},
      {Fruit, "FRUIT", 36, kNever, kNever, kNever, 0, true},
      {Fruit, "fruit", 12, kNever, kNever, kNever, 1, true},
      {Fruit, "fruit", 300, kNever, 167, kNever, 0, true},
      {Fruit, "fruit", 300, kNever, 168, kNever, 0, false},
      {Fruit, "fruit", 900, kNever, kNever, 600, 0, false},
      {Fruit, "fruit", 900, 24, kNever, 600, 1, true},
      {Fruit, "cactus", kNever, kNever, kNever, kNever, 0, false},
      {Fruit, "cactus", kNever, 24, kNever, 600, 1, false},
      {Fruit, "cactus", kNever, 48, kNever, kNever, 0, true},
      {Cactus, "fruit", kNever, 48, kNever, kNever, 0, true},
      {Cactus, "fruit", kNever, 300, 168, kNever, 0, false},
      {Cactus, "cactus", 12, kNever, kNever, kNever, 1, true},
      {Cactus, "cactus", 900, kNever, kNever, 600, 0, false},
      {Mushroom, "fruit", kNever, 49, kNever, kNever, 0, false},
      {Mushroom, "fruit", kNever, 24, kNever, 600, 1, true},
      {Vegetable, "fruit", kNever, kNever, kNever, 600, 0, false},
      {Vegetable, "fruit", kNever, 60, 10, kNever, 0, true},
  };
  session->Start();
  for (int row = 0; const auto& each : cases) {
    const ScheduleKeys& keys = RulesOf(each.kind).schedule;
    // Set on the live controller, so the game has to be started before the rows are tried.
    GameAnalyticsController::instance->eventBranch = each.branch;
    for (const auto& [key, hours] : {std::pair{keys.firstLaunch, each.firstLaunch},
                                     {keys.startTimer, each.startTimer},
                                     {keys.firstEntry, each.firstEntry},
                                     {keys.finishDate, each.finish}}) {
      // Deleting matters as much as setting, since the rows share one store and would otherwise
      // inherit dates from the row before.
      hours == kNever ? Saver::DeleteKey(key) : Saver::SetOfflineIncomeData(key, DateTime::Now().AddHours(-hours));
    }
    Saver::SetData(keys.daySkip, each.skips);
    EXPECT_EQ(Event::Of(each.kind).schedule.CheckOpeningEvent(), each.open) << "case " << row++;
  }
}

TEST_F(EventRunTest, AFruitEventFinishedBeforeThereWereBranchesStartsTheCactusWait) {
  session->WithPreferences(
      [](Preferences&) { Saver::SetOfflineIncomeData("finishFruitEventDate", DateTime::Now().AddDays(-30)); });
  session->Start();
  // The wait is the full 48 h from this start, although the old finish lies 30 days back.
  EXPECT_NEAR(Event::Of(Cactus).schedule.CountTimeToStartTimer(), 48 * 3600, 10);
}

TEST_F(EventRunTest, TheGardenAnnouncesARunOnceAsItOpens) {
  // 2159 min is one minute short of the 36 h after which the event opens. The window must stay
  // away for 50 s and come within the next 15, and a second start must not show it again.
  Run("start\n quit\n clock +2159m\n start\n wait 50\n expect no NewEventWindow\n until NewEventWindow 15\n"
      "quit\n start\n wait 1\n expect no NewEventWindow");
}

TEST_F(EventRunTest, ARunFinishesOnceAndNothingOfItIsSavedAfterwards) {
  Begin({.kind = Cactus, .beds = {4, 4}, .pots = {4}, .topLevel = 4, .balance = 9000});
  Run("drag beds/0 beds/1\n pause\n clock +169h\n resume\n wait 65\n expect no NewFruitWindow");
  // The finish of the Cactus event has started the wait for the next one; the date is kept to show
  // that later calls leave it alone.
  const auto waitBegan = Saver::GetOfflineIncomeData("startMushroomTimer");
  // The merge ripened within the week.
  Run("pause\n resume\n expect text FinishEventByTimeWindow/panel/showcase/level 5");
  // A second finish must change nothing: the wait keeps its date and the journal its single
  // report.
  event().FinishEvent();
  EXPECT_EQ(Saver::GetOfflineIncomeData("startMushroomTimer"), waitBegan);
  EXPECT_EQ(Reports("MERGE_EV_FINISH").size(), 1);
  EXPECT_EQ(event().topLevel(), 1);
  // The balance is back at 500, the sum a new run begins with, and not at the 9000 this one had.
  EXPECT_EQ(Saver::GetDouble(rules().progress.balance), 500);
  EXPECT_FALSE(event().progress.board());
  for (const auto file : {rules().files.main, rules().files.backup})
    EXPECT_FALSE(SaveLoadManager::CheckFileExistingByFileName(file));
}

TEST_F(EventRunTest, AQuitDuringTheLastLevelsAnimationOnlyPutsOffTheFinish) {
  Begin({.beds = {19, 19, 0, 0, 19}, .topLevel = 19});
  // Moving the third 19 next to the other two sets off the merge to 20. One second later its
  // animation still holds the window back, and the restart below cuts in at that point.
  Run("drag beds/4 beds/2\n wait 1\n expect no FinishEventWindow");
  StartInEvent();
  Run("until FinishEventWindow 3\n expect text FinishEventWindow/panel/showcase/level 20");
  EXPECT_TRUE(event().schedule.finished());
  // Equality with one reward, from a start at 0 crystals, shows that the restart neither dropped
  // nor doubled it.
  EXPECT_EQ(crystals(), table().levelUpRewardCrystals[19]);
}

TEST_F(EventRunTest, NothingCarriesOnBehindTheWindowThatEndsARun) {
  const auto expectStill = [this] {
    const double left = balance();
    // The script waits 12 s for the idle hand and must give up. In that time a pot still at work
    // would have changed the balance.
    EXPECT_THROW(Run("until handTut 12"), PlayError);
    EXPECT_EQ(balance(), left);
  };
  Begin({.beds = {19, 19, 0, 0, 19}, .pots = {5}, .topLevel = 19});
  Run("drag beds/4 beds/2\n until FinishEventWindow 5");
  expectStill();

  Begin({.kind = Cactus, .beds = {15, 15}, .pots = {15}, .topLevel = 15});
  // Leaves one minute of the week and stores a booster with 300 s, so that the booster and the
  // timed merge are both running when the window comes.
  Run("clock +10079m\n quit\n set cactusCountOfBoosting int 5\n set cactusBoosterTime float 300");
  StartInEvent();
  Run("drag beds/0 beds/1\n until FinishEventByTimeWindow 70");
  const float boosted = FindInScene<EventBooster>()->boosterTime();
  // At most about 70 of the 300 s are gone by now. Time left over is needed here, because a
  // booster already at 0 would stand still anyway.
  EXPECT_GT(boosted, 200);
  expectStill();
  Run("wait 90");
  // The merge has kept its timer, so it has not ripened in the time spent behind the window.
  EXPECT_TRUE(board().beds()[1]->HasTimer());
  EXPECT_EQ(FindInScene<EventBooster>()->boosterTime(), boosted);
}

TEST_F(EventRunTest, TheSceneAndTheTileCountTheLastSecondsOfTheWeekDown) {
  for (const bool inList : {false, true}) {
    Begin({});
    Run("clock +10079m");
    StartInEvent();
    if (inList) Run("back\n until eventsBtn\n wait 1\n tap eventsBtn\n until playBtn");
    // One minute was left on entry, so the window must stay away for 40 s and come within the 20
    // after that.
    Run("wait 40\n expect no FinishEventByTimeWindow\n until FinishEventByTimeWindow 20");
    // The scene was entered again after a restart, yet the start is reported once per run.
    EXPECT_EQ(Reports("MERGE_EV_START").size(), 1);
    EXPECT_TRUE(event().schedule.finished());
  }
}

TEST_F(EventRunTest, AReturnPastTheEndOfTheWeekFindsTheSceneCountdownAtZero) {
  for (const EventKind each : kEventCycle) {
    SCOPED_TRACE(RulesOf(each).name);
    Begin({.kind = each});
    // The return comes an hour past the end, and the countdown must stop at zero instead of going
    // negative or starting over.
    Run("pause\n clock +169h\n delete offlineIncome\n resume\n until tappable FinishEventByTimeWindow/okBtn\n"
        "expect text endTimer \"00d 00h 00m\"");
  }
}

// A timed merge to the last level, begun some minutes before the week ends, and the game away across the end. What
// ripened within the week pays its level and its crystals once, however the game comes back; what ripens after it
// pays nothing.
TEST_F(EventRunTest, AMergeThatRipenedWithinTheWeekIsPaidOnEveryReturn) {
  const struct {
    std::string_view way;
    std::string_view back;
    /// Before the merge.
    std::string_view first = "";
  } returns[] = {
      {"pause", "pause\n clock +10m\n delete offlineIncome\n resume"},
      {"card",
       "tap accelerationBtn/button\n wait 1\n tap accelerationWindow/panel/closeBtn\n expect InterstitialAd\n"
       "wait 600\n delete offlineIncome\n tap InterstitialAd/closeBtn",
       "wait 181"},
      {"kill", "kill\n clock +10m\n delete offlineIncome\n start\n tap eventsBtn"},
      {"quit", "quit\n clock +10m\n delete offlineIncome\n start\n tap eventsBtn"},
      {"garden", "back\n until tappable eventsBtn\n clock +10m\n tap eventsBtn"},
  };
  for (const EventKind each : {Cactus, Vegetable}) {
    for (const auto& [way, back, first] : returns) {
      // A merge begun 5 min before the end ripens in time if it takes under 300 s, one begun 3 min
      // before it if it takes under 180 s.
      for (const int minutesLeft : {5, 3}) {
        SCOPED_TRACE(fmt::format("{}, {}, begun {} min before the end", RulesOf(each).name, way, minutesLeft));
        Begin({.kind = each, .beds = {19, 19}, .topLevel = 19});
        // A player whom interstitials are shown to. The fruit event opens meanwhile on this branch, and its
        // announcement is no part of this.
        Run("set highestFlowerLevel int 10\n set showOpenFruitEventWindow int 1");
        const bool ripens = table().mergeTime[19] < minutesLeft * 60;
        Run(first);
        // Leaps to the wanted distance from the end: with 600000 s to go and 5 min wanted, the
        // clock moves on by 599700 s.
        Run(fmt::format("clock +{}s\n drag beds/0 beds/1\n wait 1",
                        event().schedule.CountTimeToEnd() - minutesLeft * 60));
        Run(back);
        // The extra 300 s give an unfinished merge the time to ripen behind the window, where it
        // must no longer pay.
        Run("until tappable FinishEventByTimeWindow/okBtn\n wait 300");
        EXPECT_EQ(session->TextOf("FinishEventByTimeWindow/panel/showcase/level"), ripens ? "20" : "19");
        EXPECT_EQ(crystals(), ripens ? table().levelUpRewardCrystals[19] : 0);
        // A list of one element also demands that there is exactly one report; the quotes keep the
        // level from matching inside a longer number.
        EXPECT_THAT(Reports("MERGE_EV_FINISH"), testing::ElementsAre(testing::HasSubstr(ripens ? "\"20\"" : "\"19\"")));
        // A board left on screen behind the window shows what it came to.
        if (const EventBoard* shown = FindInScene<EventBoard>()) {
          // A merge that ripened has lost its timer, and one that the end overtook still has it.
          EXPECT_EQ(shown->beds()[1]->HasTimer(), !ripens);
        }
      }
    }
  }
}

// Either window that ends a run counts the next event's wait down as the list's tile does, over any time away; and
// from the end on, the scene's countdown reads zero behind it.
TEST_F(EventRunTest, TheFinishWindowsAndTheSceneCountAsTheEventsDoAfterAReturn) {
  const struct {
    std::string_view window;
    RunSetup run;
    std::string_view end;
  } ends[] = {
      {"FinishEventWindow",
       {.beds = {19, 19, 0, 0, 19}, .topLevel = 19},
       "drag beds/4 beds/2\n until FinishEventWindow 5"},
      {"FinishEventByTimeWindow",
       {},
       "pause\n clock +169h\n delete offlineIncome\n resume\n until FinishEventByTimeWindow"},
  };
  for (const auto& [window, run, end] : ends) {
    SCOPED_TRACE(window);
    Begin(run);
    Run(end);
    // The next event's wait is 48 h, shown as 01d 23h 59m once its first second has passed; five
    // hours later 01d 18h 59m is left, in the window and on the tile alike. A PlayError caught
    // here fails this row and lets the other window be tried.
    EXPECT_NO_THROW(Run(fmt::format(
        "wait 1\n expect text endTimer \"00d 00h 00m\"\n expect text {0}/panel/next/timer \"01d 23h 59m\"\n"
        "pause\n clock +5h\n delete offlineIncome\n resume\n wait 0.1\n expect text endTimer \"00d 00h 00m\"\n"
        "expect text {0}/panel/next/timer \"01d 18h 59m\"\n tap {0}/okBtn\n until tappable skipBtn\n"
        "expect text unactiveTimer \"01d 18h 59m\"",
        window)));
  }
}

TEST_F(EventRunTest, ATileWithNoWaitNamesTheEventBeforeIt) {
  session->Start();
  // The Fruit finish is dated now with the game already running, so the tile is drawn from the
  // changed store.
  Saver::SetOfflineIncomeData("finishFruitEventDate", DateTime::Now());
  Run("tap eventsBtn\n until comingSoonText\n expect no playBtn\n expect no skipBtn");
  EXPECT_THAT(session->TextOf("comingSoonText"), testing::MatchesRegex(".*Veggie Harvest.*Fruit Mania.*"));
}

TEST_F(EventRunTest, TheTutorialHoldsThePlayerButStoresWhatTheRunReaches) {
  kind = Mushroom;
  Run("set totalHardValue int 100");
  StartInEvent();
  // Dragging an item that the tutorial has not asked for is refused.
  EXPECT_THROW(Run("drag beds/5 beds/0"), PlayError);
  Run("back\n wait 2\n expect scene MushroomEvent\n expect buyTut");
  // The taps on the pot and the drags to the bin and to a pot must have no effect, which the
  // locked pot still shows at the end. Only the last drag is the tutorial's own merge.
  Run("tap pots/2\n tap buyNutsBtn\n drag beds/12 bin\n drag beds/12 pots/0\n drag beds/12 beds/7\n"
      "until NewFruitWindow\n back\n back\n wait 2\n expect scene MushroomEvent\n expect pots/2/blockPanel\n"
      "expect key biggestMushroom 2");
  const int rewarded = crystals();
  EXPECT_EQ(rewarded, 100 + table().levelUpRewardCrystals[1]);
  // The merged item is stored on bed 6, behind six empty beds.
  EXPECT_THAT(StoredBeds(), testing::ElementsAre(0, 0, 0, 0, 0, 0, 2));

  // Its steps cannot be followed again on this board, and its reward is not paid again.
  StartInEvent();
  Run("expect no buyTut\n expect no setToPotTut\n expect text beds/6/containedPanel/item 2");
  EXPECT_TRUE(event().tutorialCompleted());
  EXPECT_EQ(crystals(), rewarded);

  // A fresh device this time, to play the tutorial through and see that its earnings, level and
  // pot outlast a restart.
  Reset();
  StartInEvent();
  Run("include events/grid_tutorial.inc");
  const double earned = balance();
  StartInEvent();
  EXPECT_EQ(balance(), earned);
  EXPECT_EQ(event().topLevel(), 2);
  EXPECT_EQ(board().pots()[0]->LevelInPlay(), 2);
}

TEST_F(EventRunTest, AQuitWhileTheTutorialsMergeFliesGoesOnToThePotAndPaysOnce) {
  StartInEvent();
  Run("tap buyNutsBtn\n drag beds/12 beds/7");
  // Restarts while the merged item is still flying. The tutorial must then come to its pot step,
  // and the reward for level 2 must be paid once.
  StartInEvent();
  Run("until setToPotTut 3\n drag beds/6 pots/0\n tap pots/0");
  EXPECT_TRUE(event().tutorialCompleted());
  EXPECT_EQ(crystals(), table().levelUpRewardCrystals[1]);
}

TEST_F(EventRunTest, WhatIsPaidForInATutorialSurvivesARestart) {
  for (const EventKind each : kEventCycle) {
    Reset();
    kind = each;
    Run("set totalHardValue int 100");
    StartInEvent();
    const bool unlocks = rules().board.potsUnlockInTutorial;
    if (unlocks) {
      // Pot 2 is opened for crystals and pot 1 by two videos; only the first of these lowers the
      // crystals checked below.
      Run("tap pots/2\n tap pots/1");
      WatchVideo();
      Run("tap pots/1");
      WatchVideo();
    }
    Run("tap buyADSBtn");
    WatchVideo();
    StartInEvent();
    EXPECT_EQ(crystals(), unlocks ? 100 - PotLock::kPrice : 100) << rules().name;
    for (const StorageController* pot : board().pots()) EXPECT_EQ(pot->opened, unlocks || pot == board().pots()[0]);
    // The items the board starts with and the one bought by video must all still be there, each of
    // level 1.
    EXPECT_EQ(std::ranges::count(StoredBeds(), 1), std::ssize(rules().board.firstItems) + 1) << rules().name;
    // The item bought lies on the bed that the merge step starts from; the player is not asked to buy again.
    EXPECT_EQ(FindInScene<EventTutorial>()->step(), EventTutorial::Step::Merge) << rules().name;
  }
}

TEST_F(EventRunTest, ASecondPurchaseInTheTutorialIsNotLost) {
  kind = Cactus;
  StartInEvent();
  Run("tap buyADSBtn");
  WatchVideo();
  // The video's item does not complete the buying step, so buyTut stays until coins are spent. Two
  // of the level 1 items then merge into a 2, and the extra one must remain.
  Run("expect buyTut\n tap buyNutsBtn\n drag beds/6 beds/5\n include events/timed_tutorial.inc");
  Levels levels = StoredBeds();
  std::erase(levels, 0);
  EXPECT_THAT(levels, testing::UnorderedElementsAre(1, 2));
}

TEST_F(EventRunTest, TheBackButtonLeavesEveryTutorialWhichGoesOnWhereItWasLeft) {
  const auto leaveAndReturn = [this] {
    // Leaves by the button in the scene, with the game running on. The script's back command is a
    // different thing and is expected to stay in the tutorial's scene.
    Run("tap backBtn\n until tappable eventsBtn");
    EventBot(*session, kind).Enter();
  };
  for (const EventKind each : kEventCycle) {
    Reset();
    kind = each;
    StartInEvent();
    Run(fmt::format("back\n wait 1\n expect scene {}\n tap buyNutsBtn", rules().scene));
    leaveAndReturn();
    Run(fmt::format("expect mergeTut\n drag beds/{} beds/{}", rules().board.tutorialBed, rules().board.tutorialTarget));
    if (rules().board.kind == BoardKind::Timed) {
      leaveAndReturn();
      // The Timed board is left while its merge is ripening, so the tutorial must come back at the
      // timer, with the skip still free.
      Run("expect timerTut\n expect text mergeTimer/bell/skip/price Free\n include events/timed_tutorial.inc");
    } else {
      Run("until NewFruitWindow/okBtn\n wait 0.5\n tap NewFruitWindow/okBtn");
      leaveAndReturn();
      Run("expect setToPotTut");
    }
  }
}

TEST_F(EventRunTest, TheIdleHandNudgesOnlyABeginner) {
  Begin({.beds = {5}, .topLevel = 5});
  // The tap after 3 s starts the idle time again: 7 s into the script there is still no hand, but
  // it comes between 4 and 6 s after the tap.
  Run("wait 3\n tap 540,300\n wait 4\n expect no handTut\n until handTut 2\n until no handTut");
  Begin({.beds = {6}, .topLevel = 6});
  // From level 6 on the hand must stay away, and 12 s is twice the time it needed above.
  EXPECT_THROW(Run("until handTut 12"), PlayError);
}

}  // namespace
}  // namespace pg::CommonEventLogic
