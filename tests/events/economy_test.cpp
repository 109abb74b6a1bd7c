/*
 * Plays short scripts in the real game and compares the wallet, the crystals and the stored keys
 * with the events' own tables. Begin puts a device into a chosen state and enters the scene, Run
 * plays the script, and a PlayError stands for a step that the game refuses. Expected sums are
 * worked out from the stats tables, whose arrays are indexed by level minus one, while durations
 * and tolerances are written out in the tests.
 */
#include "events/boosters/event_booster.h"
#include "events/boosters/rewind_window.h"
#include "events/event_fixture.h"

namespace pg::CommonEventLogic {
namespace {

using testing::HasSubstr;

class EventEconomyTest : public EventFixture {
 protected:
  // The result is a difference of balances, so a purchase inside the script would lower it, and
  // the script has to end where the scene's wallet can still be read.
  double EarnedBy(std::string_view script) {
    const double before = balance();
    Run(script);
    return balance() - before;
  }
};

TEST_F(EventEconomyTest, TheTablesPayCrystalsAtTheRewardLevelsAndLeaveNoProfitInTheBin) {
  session->Start();
  for (const EventKind each : kEventCycle) {
    const StatsHolder& stats = RulesOf(each).table();
    for (int top = 1; top <= Event::kMaxLevel; ++top) {
      SCOPED_TRACE(fmt::format("{} {}", RulesOf(each).name, top));
      EXPECT_EQ(stats.levelUpRewardCrystals[top - 1] > 0, top == 2 || top % 5 == 0);
      const int sold = stats.maxLevelBoughtByCoins[top - 1];
      // Stops the test on failure, because sold - 1 is an index below and a 0 would read in front
      // of the table.
      ASSERT_TRUE(sold >= 1 && sold <= top);
      EXPECT_GE(stats.maxLevelBoughtByAds[top - 1], sold);
      if (!RulesOf(each).board.binPrices) continue;
      // Not even after merging the purchases up to the top level.
      for (int level = sold; level <= top; ++level) {
        // An item of this level takes 2^(level - sold) purchases. With sold at 4 and level at 6
        // that is four items, and half the Cactus price of a level 6 item must stay below the cost
        // of those four.
        EXPECT_LT(RulesOf(Cactus).table().price[level - 1] / 2, stats.price[sold - 1] * (1 << (level - sold)));
      }
    }
  }
}

TEST_F(EventEconomyTest, SellsForCurrencyCrystalsAndAVideoWithACooldown) {
  Begin({.kind = Cactus, .topLevel = 8, .balance = 2000, .crystals = 10});
  Run("tap buyNutsBtn\n tap buyCrystalBtn\n tap buyADSBtn");
  WatchVideo();
  Levels bought = StoredBeds();
  std::erase(bought, 0);
  EXPECT_THAT(bought, testing::UnorderedElementsAre(4, 5, 6));
  // At top level 8 coins buy a level 4 item, hence price[3]; the 5 and the 6 come from the other
  // two purchases.
  EXPECT_EQ(balance(), 2000 - table().price[3]);
  EXPECT_EQ(crystals(), 0);
  EXPECT_THAT(Reports("MERGE_EV_BUY_ITEM"),
              testing::ElementsAre(HasSubstr("soft"), HasSubstr("hard"), HasSubstr("reward")));
  EXPECT_THROW(Run("tap buyNutsBtn"), PlayError);
  EXPECT_THROW(Run("tap buyADSBtn"), PlayError);

  Run("clock +100s");
  StartInEvent();
  EXPECT_THROW(Run("tap buyADSBtn"), PlayError);
  Run("wait 20\n tap buyADSBtn\n until RewardedAd");

  // Time away from the game counts as time away from the scene.
  Run("until no RewardedAd\n wait 1.6\n pause\n clock +100s\n delete offlineIncome\n resume\n wait 1");
  EXPECT_THROW(Run("tap buyADSBtn"), PlayError);
  // After the video closed, 1.6 + 100 + 1 = 102.6 s were too few. These 20.1 s bring the sum to
  // 122.7 s, which is enough, so the cooldown also runs while the game is paused.
  Run("pause\n clock +20s\n delete offlineIncome\n resume\n wait 0.1\n tap buyADSBtn\n until RewardedAd");
}

TEST_F(EventEconomyTest, AFullBoardTakesNoPayment) {
  // Round brackets make twelve beds of level 5; in braces the same numbers would be two beds, of
  // levels 12 and 5.
  Begin({.kind = Cactus, .beds = Levels(12, 5), .topLevel = 5, .balance = 2000, .crystals = 10});
  Run("tap buyNutsBtn\n tap buyCrystalBtn\n tap buyADSBtn\n wait 1\n expect no RewardedAd\n expect toasts/0");
  EXPECT_EQ(balance(), 2000);
  EXPECT_EQ(crystals(), 10);
}

TEST_F(EventEconomyTest, BoostersAndTheRewindMultiplyThePotsIncomeInEveryEvent) {
  for (const EventKind each : kEventCycle) {
    Begin({.kind = each, .pots = {5}, .topLevel = 5, .crystals = 30});
    SCOPED_TRACE(rules().name);
    const double payout = table().performance[4], cycle = table().frequency[4];
    const std::string tenCycles = fmt::format("wait {}", 10 * cycle);
    // The margin of one payout allows for a cycle that was already under way when the measurement
    // began.
    EXPECT_NEAR(EarnedBy(tenCycles), 10 * payout, payout);
    EXPECT_NEAR(EarnedBy("tap pots/0\n tap pots/0\n tap pots/0\n tap pots/0"), 4 * payout, payout);

    // The two purchases use up the 30 crystals. The restart that follows makes the doubled figures
    // a check of the stored boosters, not just of the ones in memory.
    Run("tap accelerationBtn\n wait 1\n tap full/buyBtn\n back\n tap forcedTapBtn\n wait 1\n tap crystals/buyBtn\n "
        "back");
    EXPECT_EQ(crystals(), 0);
    StartInEvent();
    EXPECT_NEAR(EarnedBy(tenCycles), 20 * payout, payout);
    EXPECT_NEAR(EarnedBy("tap pots/0\n tap pots/0\n tap pots/0\n tap pots/0"), 8 * payout, payout);

    Run("tap rewindBtn\n wait 1\n tap video/buyRewindBtn");
    // The video is worth 300 s at the boosted rate: a payout of 10 every 3 s would give 300 * 2 *
    // 10 / 3 = 2000. The big pack offers three hours by the same sum.
    EXPECT_NEAR(EarnedBy("include events/video.inc"), 300 * 2 * payout / cycle, 3 * payout);
    EXPECT_NEAR(FindInScene<FruitRewindWindow>()->bigPack->ReturnIncome(), 3 * 3600 * 2 * payout / cycle, 3 * 36);
    // With its only pot emptied the board has no income to rewind, so the button must refuse.
    Run("back\n drag pots/0 beds/0\n wait 0.1");
    EXPECT_THROW(Run("tap rewindBtn"), PlayError);
  }
}

TEST_F(EventEconomyTest, ABoosterRunsDownOnlyInItsSceneAndRefusesWhatDoesNotFit) {
  Begin({.kind = Vegetable, .crystals = 100});
  Run("tap forcedTapBtn\n wait 1\n tap crystals/buyBtn\n wait 70\n expect unit2\n expect no unit3");
  EXPECT_THROW(Run("tap full/buyBtn"), PlayError);
  Run("tap video/buyBtn");
  WatchVideo();
  // Units are numbered from 0. The three left, those of the video and four for crystals make nine,
  // unit0 to unit8, and neither offer fits on top of them.
  Run("tap crystals/buyBtn\n expect unit8\n expect no unit9");
  EXPECT_THROW(Run("tap video/buyBtn"), PlayError);
  EXPECT_THROW(Run("tap crystals/buyBtn"), PlayError);
  EXPECT_THAT(Reports("VegetableClickUp"), testing::SizeIs(2));

  // A day with the game shut costs the booster nothing: all nine units are still stored, and the
  // timer lasts beyond 222 s of play.
  Run("quit\n clock +24h");
  StartInEvent();
  session->options().step = 0.25f;
  Run("expect key vegetableForcedTapCountOfBoosting 9\n wait 222\n expect forcedTapBtn/timer\n wait 8\n"
      "expect no forcedTapBtn/timer\n expect key vegetableForcedTapCountOfBoosting 0\n expect no key "
      "cactusBoosterTime");
}

TEST_F(EventEconomyTest, AQuitKeepsWhatIsLeftOfTheUnitInProgress) {
  Begin({.kind = Vegetable, .crystals = 100});
  Run("tap forcedTapBtn\n wait 1\n tap crystals/buyBtn\n wait 20\n quit");
  // Of the 120 s bought 20 are used, which leaves 100. The count still includes the unit in
  // progress, and the last key holds the seconds already spent of it.
  session->WithPreferences([](Preferences&) {
    EXPECT_EQ(Saver::GetData(ConstantsValues::vegetableForcedTapCountOfBoostingKey), 4);
    EXPECT_NEAR(Saver::GetFloatData(ConstantsValues::vegetableForcedTapBoosterTimeKey), 100, 0.5);
    EXPECT_NEAR(Saver::GetFloatData(ConstantsValues::vegetableForcedTapTimeForAnimKey), 20, 0.5);
  });
}

TEST_F(EventEconomyTest, AKillKeepsTheTimeUsedAsAQuitDoesInEveryEvent) {
  // Four units for crystals, 70 s before the end.
  const struct {
    const BoosterRules& booster;
    double secondsLeft;
  } boosters[] = {{kAcceleration, 170}, {kForcedTap, 50}};
  for (const EventKind each : kEventCycle) {
    for (const auto& [booster, secondsLeft] : boosters) {
      SCOPED_TRACE(fmt::format("{} {}", RulesOf(each).name, booster.name));
      const auto storedAfter = [&](std::string_view end) {
        Begin({.kind = each, .crystals = 10});
        // Begin makes a new session with options of its own, so the step has to be set after it.
        session->options().step = 0.1f;
        Run(fmt::format("tap {}Btn\n wait 1\n tap crystals/buyBtn\n back\n wait 70\n {}", booster.name, end));
        // The booster holds a pointer to a member of the rules, which picks its own keys out of
        // whichever event is being played.
        const BoosterKeys& keys = rules().*booster.keys;
        std::array<double, 3> stored{};
        session->WithPreferences([&](const Preferences& store) {
          // A missing key reads as -1, so it cannot pass for the 0 of a booster that has run out.
          stored = {static_cast<double>(store.GetInt(keys.countOfBoosting, -1)), store.GetFloat(keys.boosterTime, -1),
                    store.GetFloat(keys.timeForAnim, -1)};
        });
        return stored;
      };
      const std::array<double, 3> quit = storedAfter("quit"), killed = storedAfter("kill");
      EXPECT_THAT(quit, testing::Pointwise(testing::DoubleNear(0.5), std::array{3.0, secondsLeft, 9.95}));
      // Of the last moment of play, a kill may give back what the store had not yet written.
      EXPECT_THAT(killed, testing::Pointwise(testing::DoubleNear(1), quit));
    }
  }
}

TEST_F(EventEconomyTest, PotsEarnAtHalfRateInTheGardenButNotInTheBackgroundOrBackwards) {
  Begin({.kind = Mushroom, .pots = {4, 2}, .topLevel = 4});
  const double perSecond = (table().performance[3] + table().performance[1]) / 2;
  const auto earnedAway = [&](std::string_view script) {
    Run("back\n until eventsBtn\n wait 0.1");
    // The scene's wallet is gone in the garden, so the starting sum comes from the store; the
    // final one is read after the scene has been entered again.
    const double before = Saver::GetDouble(rules().progress.balance);
    Run(script);
    EventBot(*session, kind).Enter();
    return balance() - before;
  };
  EXPECT_NEAR(earnedAway("clock +10m"), 600 * perSecond, 3 * perSecond);
  // The hour in the background adds nothing to the ten minutes in the garden, so 600 s are
  // expected here as before.
  EXPECT_NEAR(earnedAway("clock +10m\n pause\n clock +1h\n delete offlineIncome\n resume"), 600 * perSecond,
              3 * perSecond);
  EXPECT_NEAR(earnedAway("clock +10m\n quit\n clock +1h\n delete offlineIncome\n start"), 600 * perSecond,
              5 * perSecond);
  EXPECT_EQ(earnedAway("clock -1h"), 0);
}

TEST_F(EventEconomyTest, QuickTapsSwellTheIncomeLineUntilTheyStop) {
  Begin({.pots = {5}, .topLevel = 5});
  const auto shown = [&] { return std::stod(session->TextOf("perSecond")); };
  const auto line = [&]() -> const Label& { return *session->Find("perSecond")->Get<Label>(); };
  // The letters' thickening, as a share of the height that the line is drawn at.
  const auto thickening = [&] { return line().style.embolden / line().style.size; };
  const float resting = thickening();
  const double payout = table().performance[4], plain = payout / table().frequency[4];
  Run("tap pots/0\n tap pots/0");
  // Two taps add 0.3 of a payout, 0.15 each; the 1.2 expected further down equals eight such
  // shares.
  EXPECT_NEAR(shown(), plain + 0.3 * payout, 0.1);
  for (int i = 0; i < 6; ++i) Run("fingers 2\n tap pots/0");
  EXPECT_NEAR(shown(), plain + 1.2 * payout, 0.1);
  // The drawn size is font size times scale, so the check holds whichever of the two does the
  // swelling.
  EXPECT_GT(line().style.size * line().object().scale.x, TapStreak::kNormFont);
  EXPECT_FLOAT_EQ(thickening(), resting) << "the swollen line is drawn as thickly as the resting one";
  Run("wait 0.8");
  EXPECT_NEAR(shown(), plain, 0.1);
  EXPECT_FLOAT_EQ(line().style.size * line().object().scale.x, TapStreak::kNormFont);
}

TEST_F(EventEconomyTest, TheBotPlaysEachEventFromItsTutorial) {
  for (const EventKind each : kEventCycle) {
    Reset();
    session->options().step = 0.25f;
    session->Start();
    EventBot bot(*session, each);
    bot.Enter();
    EXPECT_TRUE(bot.PlayToLevel(5, 0.25)) << RulesOf(each).name;
  }
}

}  // namespace
}  // namespace pg::CommonEventLogic
