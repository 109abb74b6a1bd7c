/*
 * Starts the game through the shared fixture, triggers analytics calls and compares the lines they
 * leave in the journal. Also checked are the numbers kept between events, such as income by
 * source, the game day and the minutes spent in an event. Scripts move the game's clock, and a
 * second Start ends the running session and launches another over the same stored data. TakeEvents
 * deletes the journal after reading it, so an expectation sees just what was logged since the one
 * before.
 */
#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>

#include "services/analytics/analytics_helper.h"
#include "services/analytics/game_analytics_controller.h"
#include "services/services_fixture.h"

namespace pg {
namespace {

using Analytics = ServicesFixture;
using Events = GameAnalyticsController;
using testing::ElementsAre;

TEST_F(Analytics, EveryEventHasItsNameAndItsParametersInOrderAndKind) {
  Start();
  // The values come back below: level 10 and day 3 in most events, 42 as the crystals, and 1, 4
  // and 5 inside the "1;0;0;4;5;0;" of the delivery events.
  Run("set highestFlowerLevel int 10\n set gameDay int 3\n set totalHardValue int 42\n set fieldCount int 1\n"
      "set sprayCooldown int 4\n set seedsGrowthTime int 5");
  // The amount grows by 100 a turn. Offline is listed twice and collects 100 + 200 = 300, Tap gets
  // 300 from the third turn alone, and the last source gets 700.
  double coins = 0;
  for (const auto source :
       {IncomeSource::Offline, IncomeSource::Offline, IncomeSource::Tap, IncomeSource::LevelUpReward,
        IncomeSource::Rewind, IncomeSource::Flower, IncomeSource::WOF}) {
    AnalyticsHelper::AddIncome(source, coins += 100);
  }
  const auto expect = [this](std::string pattern) {
    // Spelled short: $ for the prefix of a parameter's name, # for the player's level and the day.
    for (const auto& [mark, text] : {std::pair{'#', R"($pl_level":"10",$days":"3")"}, {'$', "\"MERGE_"}}) {
      // The # must be replaced before the $, because its text brings in new $ marks. So {#} turns
      // into {$pl_level":"10",$days":"3"} and then into {"MERGE_pl_level":"10","MERGE_days":"3"}.
      for (std::size_t at; (at = pattern.find(mark)) != pattern.npos;) pattern.replace(at, 1, text);
    }
    EXPECT_THAT(TakeEvents(), ElementsAre(pattern));
  };

  Events::LogLevelUp();
  expect(R"(MERGE_LevelUp {#,$crystal":42,$coin_Offline":300.0,$coin_Tap":300.0,$coin_Reward":400.0,)"
         R"($coin_Rewind":500.0,$coin_Earn":600.0,$coin_Wheel":700.0})");
  // Three calls but one expected event: level 10 is reported, while 11 and 25 must leave no line.
  Events::LogTrackingEvent(10);
  Events::LogTrackingEvent(11);
  Events::LogTrackingEvent(25);
  expect("MERGE_Level_10 {}");
  Events::LogClickFlyingReward();
  expect("MERGE_ClickFlyingReward {#}");
  Events::LogOfflineWindow();
  expect("MERGE_OfflineIncomeWindow {#}");
  Events::LogBannerClick();
  expect("MERGE_BlockADS {#}");
  Events::LogInterstitialAds(7);
  expect(R"(MERGE_WatchInterstitial {$inter_time":7,#})");
  Events::LogWatchRewardAds(Events::LogWatchingADSForFlyingRewardEvent(4));
  expect(R"(MERGE_WatchADS {#,$RewardVideo":"Decreasing_price"})");
  // The spent amount is logged negated, and the crystals stay at 42 because logging spends
  // nothing.
  Events::LogSpendHard("rewind", 5);
  expect(R"(MERGE_SpendHard {#,$Hard":"rewind",$crystal":42,$crystal_change":-5})");
  Events::LogBuyIAP("pack");
  expect(R"(MERGE_INP {$inp_id":"pack",#,$crystal":42})");
  Events::LogSellFlower(6);
  expect(R"(MERGE_SELL {$fl_level":"6",#})");

  Events::LogStartDeliveryLevel(7, 6);
  expect(R"(MERGE_FD_START {$FD_lvl":"7",$pl_level":"10",$FD_max_lvl":"6",$FD_lvlinv":"1;0;0;4;5;0;",$days":"3"})");
  Events::LogEndDeliveryLevel(7, 6, "Win3", 61);
  expect(R"(MERGE_FD_END {$FD_lvl":"7",$pl_level":"10",$FD_max_lvl":"6",$FD_lvlinv":"1;0;0;4;5;0;",)"
         R"($FD_end":"Win3",$FD_lvltime":61.0,$days":"3"})");
  Events::LogUpdateInventory(6, "Rake");
  expect(R"(MERGE_FD_UPDATE {$FD_max_lvl":"6",$FD_lvlinv":"1;0;0;4;5;0;",$FD_inv":"Rake",$days":"3"})");

  // The common beginning of the event lines, left without its closing brace so that each
  // expectation can add its own parameters.
  const std::string cactus = R"( {$Ev_Name":"Cactus",$Ev_StartCount":"2",)";
  Events::StartEvent("Cactus", 2, 90);
  expect("MERGE_EV_START" + cactus + R"($Ev_time":90.0,#})");
  Events::BuyFruit("Cactus", 2, 4, "soft", 1.5);
  expect("MERGE_EV_BUY_ITEM" + cactus + R"($Ev_ItemLvL":"4",$Ev_BuyType":"soft",$Ev_timer":1.5})");
  Events::EventLevelUp("Cactus", 2, 4, 9, 8);
  expect("MERGE_EV_LEVELUP" + cactus + R"($Ev_ItemLvL":"4",$Ev_timer":9.0,$Ev_game_timer":8.0})");
  Events::FinishEvent("Cactus", 2, 20, 9, 8);
  expect("MERGE_EV_FINISH" + cactus + R"($Ev_ItemLvL":"20",$Ev_timer":9.0,$Ev_game_timer":8.0})");
  Events::SkipTimer("Cactus", 2, 4, 3, 30);
  expect("MERGE_EV_SKIP" + cactus + R"($Ev_ItemLvL":"4",$Ev_SkipType":"3",$Ev_SkipTime":30.0})");

  // Nothing may be written here. A line would turn up as a second event in the expectation after
  // the next booster.
  Events::LogBooster("outside an event");
  // An empty scene under the event's name is enough for the booster to be logged with the event's
  // count and item level.
  Scenes::Get().Register("CactusEvent", [](Object&) {});
  Scenes::Get().LoadNow("CactusEvent");
  Run("set cactusEventCount int 2\n set biggestCactus int 9");
  // Ninety seconds before now gives the 1.5 minutes expected as the timer.
  Saver::SetOfflineIncomeData("startPlayingCactus", DateTime::Now().AddSeconds(-90));
  Events::LogBooster("SpeedUp_2min");
  expect("MERGE_EV_BOOSTER" + cactus + R"($Ev_ItemLvL":"9",$Ev_BoosterType":"SpeedUp_2min",$Ev_timer":1.5})");
}

TEST_F(Analytics, GameDayCountsTheDaysWithAStart) {
  // A second start on the same date leaves the day at 1, and the dates without a start up to the
  // 20th are not counted, so that start gives 2. The 24 hours added after each start show that a
  // midnight passed while playing does not count either.
  for (const auto& [time, day] :
       {std::pair{"2026-03-14T00:10:00", 1}, {"2026-03-14T23:50:00", 1}, {"2026-03-20T08:00:00", 2}}) {
    Run(std::string("clock ") + time);
    Start();
    Run("clock +24h\n wait 0.1");
    EXPECT_EQ(AnalyticsHelper::GameDay(), day) << time;
  }
}

TEST_F(Analytics, EventMinutesCountOnlyWhileTheGameIsInFront) {
  Start();
  Saver::SetOfflineIncomeData("startPlayingFruits", DateTime::Now());
  AnalyticsHelper::RememberStartGameTime();
  // Another window may hold the keyboard while the game is on screen.
  Run("clock +8m\n focus off\n clock +2m\n focus on\n pause");
  // The game that comes back may finish the event before it is told that it is back.
  EXPECT_FLOAT_EQ(AnalyticsHelper::CountTimeInGame("Fruit"), 10);
  // The paused hour is left out: 8 + 2 minutes before the pause and 5 after it make 15.
  Run("clock +1h\n resume\n clock +5m");
  EXPECT_FLOAT_EQ(AnalyticsHelper::CountTimeInGame("Fruit"), 15);
  EXPECT_EQ(AnalyticsHelper::CountTimeInGame("Mushroom"), 0);
  // The hour between quitting and starting must not count. The total comes from the store, and the
  // tolerance leaves room for the time the start itself takes.
  Run("quit\n clock +1h");
  Start();
  EXPECT_NEAR(AnalyticsHelper::CountTimeInGame("Fruit"), 15, 0.1);
  // A clock put back takes no minutes away.
  Run("clock -2h");
  EXPECT_NEAR(AnalyticsHelper::CountTimeInGame("Fruit"), 15, 0.1);
}

TEST_F(Analytics, AKillLosesOnlyTheLastMomentOfTheEventMinutes) {
  Start();
  Saver::SetOfflineIncomeData("startPlayingFruits", DateTime::Now());
  AnalyticsHelper::RememberStartGameTime();
  // Ninety seconds are 1.5 minutes, and the tolerance of 1.6 / 60 is 1.6 seconds written in
  // minutes. The hour after the kill must not be added.
  Run("wait 90\n kill\n clock +1h");
  Start();
  // Lost: the second under way, which is counted whole, and the moment that the store may wait.
  EXPECT_NEAR(AnalyticsHelper::CountTimeInGame("Fruit"), 1.5, 1.6 / 60);
}

// The minutes go into their total second by second, on top of a total that a long run has stored.
TEST_F(Analytics, EventMinutesAddUpToTheSecondOnALongRun) {
  Start();
  Saver::SetOfflineIncomeData("startPlayingFruits", DateTime::Now());
  // Near 3000 a 32-bit float moves in steps of about 0.00024, so adding a sixtieth 1800 times
  // straight to such a total would drift by about 0.12 minutes, far more than the 0.025 allowed.
  Saver::SetFloatData("totalFruitGameTime", 3000);
  AnalyticsHelper::RememberStartGameTime();
  Run("wait 1800");
  EXPECT_NEAR(AnalyticsHelper::CountTimeInGame("Fruit"), 3030, 1.5 / 60);
  // After a pause the stored total itself, not just the counted one, must hold the minutes.
  Run("pause");
  EXPECT_NEAR(Saver::GetFloatData("totalFruitGameTime"), 3030, 1.5 / 60);
}

TEST_F(Analytics, JournalIsRotatedBeforeItPassesAMegabyte) {
  Start();
  // A line is a little longer than 100,000 bytes, so nine fit into a megabyte and a tenth does
  // not. The 25 events split into 9, 9 and 7, and TakeEvents reads the current journal with the
  // last 7.
  for (int i = 0; i < 25; ++i) Events::LogBuyIAP(std::string(100'000, 'x'));
  Platform::Get().WaitForWriters();
  for (const char* name : {"analytics.jsonl", "analytics.1.jsonl"}) {
    EXPECT_LE(std::filesystem::file_size(Platform::Get().dataFolder().path() / name), 1'000'000u);
  }
  EXPECT_EQ(TakeEvents().size(), 25u - 2 * 9);
}

TEST_F(Analytics, AnEventAfterALineCutShortBeginsALineOfItsOwn) {
  Start();
  const auto path = Platform::Get().dataFolder().path() / "analytics.jsonl";
  // Lines still waiting to be written would otherwise land after the fragment and spoil the setup.
  Platform::Get().WaitForWriters();
  // Leaves the beginning of a record with no line break, as a write broken off midway would.
  std::ofstream(path, std::ios::app | std::ios::binary) << R"({"time":"2026-03-14T09:30:00Z","servi)";
  Events::LogOfflineWindow();
  Platform::Get().WaitForWriters();
  std::ifstream journal(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(journal, line);) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(nlohmann::json::accept(lines.back())) << lines.back();
  EXPECT_THAT(lines.back(), testing::HasSubstr("MERGE_OfflineIncomeWindow"));
}

// The journal is written beside the game, and the quit waits for what was logged before it.
TEST_F(Analytics, AnEventAfterARefusedWriteBeginsALineOfItsOwnAndTheQuitWritesTheLast) {
  // Atomic because the test changes it while the journal's writer may be reading it on another
  // thread.
  std::atomic<bool> refuse = false;
  session.options().platform.files.shouldFail = [&](FileOperation, std::string_view name) {
    return refuse && name == "analytics.jsonl";
  };
  Start();
  refuse = true;
  Events::LogOfflineWindow();
  // The write has to be tried and refused before the flag is cleared, or the event would simply be
  // written.
  Platform::Get().WaitForWriters();
  refuse = false;
  Events::LogLevelUp();
  session.Quit();
  std::ifstream journal(session.options().platform.dataFolder / "analytics.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(journal, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 2u);
  // The refused event left the beginning of its line, which is no valid JSON, and the later event
  // stands whole on the next line.
  EXPECT_THAT(lines.end()[-2], testing::HasSubstr(R"("event":"MERGE_Off)"));
  EXPECT_FALSE(nlohmann::json::accept(lines.end()[-2])) << lines.end()[-2];
  EXPECT_TRUE(nlohmann::json::accept(lines.back())) << lines.back();
  EXPECT_THAT(lines.back(), testing::HasSubstr("MERGE_LevelUp"));
}

TEST_F(Analytics, PushMessagesAreLoggedButNeverTheToken) {
  Start();
  const LogCapture log;
  OutsideServices::Get().pushMessages.tokenReceived.Emit("secret");
  OutsideServices::Get().pushMessages.messageReceived.Emit("nursery");
  EXPECT_EQ(log.Count("secret"), 0);
  EXPECT_EQ(log.Count("Received a new message from: nursery"), 1);
}

}  // namespace
}  // namespace pg
