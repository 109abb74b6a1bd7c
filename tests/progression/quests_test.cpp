/*
 * Checks how daily quests and achievements are drawn, counted, stored and paid. Most tests reach
 * the running systems through their instances, feed them by merges, income or direct calls, and
 * often restart the game to see what was really saved. Older or damaged records are planted before
 * the game starts, because the start is what converts or replaces them.
 */
#include "progression/quests/achievement_catalogue.h"
#include "progression/quests/achievement_system.h"
#include "progression/quests/daily_quests_system.h"
#include "progression/rewards_fixture.h"

namespace pg {
namespace {

class Quests : public RewardsFixture {
 protected:
  static DailyQuestsSystem& daily() { return *DailyQuestsSystem::instance; }
  static const DailyQuest& quest(std::string_view id) { return daily().DailyQuests().at(id); }
  static const AchievementDictionary& achievements() { return AchievementSystem::instance->Achievements(); }

  // Draws are random, so this repeats them until the quest is among today's three; an id that is
  // never drawn would loop for ever.
  static void DrawUntil(std::string_view id) {
    while (!daily().DailyQuests().contains(id)) daily().SpawnDailyQuests();
  }
};

TEST_F(Quests, EverySetOfThreeOccursAndStaysForItsDay) {
  StartAt(10);
  std::set<std::set<std::string>> sets;
  for (int draw = 0; draw < 100; ++draw) {
    daily().SpawnDailyQuests();
    std::set<std::string> ids;
    for (const auto& [id, drawn] : daily().DailyQuests()) ids.insert(id);
    ASSERT_EQ(ids.size(), 3);
    sets.insert(ids);
  }
  // Ten is the number of ways to take three out of five. Were the sets equally likely, a hundred
  // draws would miss one in fewer than one run in 3000.
  EXPECT_EQ(sets.size(), 10);

  // The clock starts at 09:00, so two hours more stay within the same date and a whole day does
  // not.
  for (const char* comeBack : {"pause\n clock {}\n resume", "quit\n clock {}\n start"}) {
    SCOPED_TRACE(comeBack);
    Run(fmt::format(fmt::runtime(comeBack), "+1d"));
    DrawUntil("earn_money");
    // The five coins mark today's set: a new draw of the same three quests would start from zero
    // and still compare unequal.
    daily().AddIncomeToQuest(5);
    const DailyQuestDictionary today = daily().DailyQuests();
    Run(fmt::format(fmt::runtime(comeBack), "+2h"));
    EXPECT_EQ(daily().DailyQuests(), today);
    Run(fmt::format(fmt::runtime(comeBack), "+1d"));
    EXPECT_NE(daily().DailyQuests(), today);
  }
}

TEST_F(Quests, NothingCountsBeforeLevelFiveUnlessTheGardenWasReset) {
  for (const auto& [level, resets, counted] : {std::tuple{4, 0, 0}, {5, 0, 1}, {1, 1, 1}}) {
    Run(fmt::format("quit\n set resetCountValue int {}", resets));
    StartAt(level, {1, 1});
    // Without this draw, a merge quest left from the level 5 case could keep its count of 1, and
    // the next case would read 2.
    daily().SpawnDailyQuests();
    DrawUntil("merge");
    Run("drag beds/0 beds/1\n wait 0.5");
    EXPECT_EQ(quest("merge").currentValue, counted) << level;
  }
}

TEST_F(Quests, TheCoinQuestCompletesBehindItsWindowAndPaysOnce) {
  StartAt(10, {0, 0}, {10});
  DrawUntil("earn_money");
  // One coin short of the goal, so the flower in the pot has to earn the rest while the window is
  // open.
  daily().AddIncomeToQuest(quest("earn_money").maxValue - 1);
  Run("tap questsBtn\n wait 1\n tap dailyTab");
  ASSERT_TRUE(session.WaitUntil([] { return quest("earn_money").completed; }));
  EXPECT_TRUE(SaveLoadManager::LoadDailyQuestDictionary().at("earn_money").completed);
  Run("tap earn_money/getReward\n quit\n start\n tap questsBtn\n wait 1\n tap dailyTab\n expect no earn_money");
  EXPECT_EQ(Crystals(), 3);
}

TEST_F(Quests, TheCoinQuestReachesItsFileWhileTheGameRuns) {
  StartAt(10);
  DrawUntil("earn_money");
  daily().AddIncomeToQuest(5);
  // Nothing pauses or quits here, so the file can only have been written during play.
  session.Wait(11);
  EXPECT_EQ(SaveLoadManager::LoadDailyQuestDictionary().at("earn_money").currentValue, 5);
}

TEST_F(Quests, AKillLosesOnlyTheLastMomentOfTheCoinQuest) {
  StartAt(10);
  DrawUntil("earn_money");
  daily().AddIncomeToQuest(5);
  Run("wait 1\n kill\n start");
  EXPECT_EQ(quest("earn_money").currentValue, 5);
}

TEST_F(Quests, ALevelThatWasJumpedOverCanStillBeClaimed) {
  // Merging two level 40 flowers gives level 41, so the highest level goes from 39 to 41 and never
  // equals 40.
  StartAt(39, {40, 40});
  Run("drag beds/0 beds/1\n wait 0.5\n quit\n start");
  const int before = Crystals();
  Run("tap questsBtn\n wait 1\n scroll level40\n tap level40/getReward");
  EXPECT_EQ(Crystals() - before, 7);
}

TEST_F(Quests, TheOlderAchievementsSampleBecomesTheCurrentCatalogue) {
  std::filesystem::copy(SampleRecords() / "older" / "chvmnt.sv", DataFile("chvmnt.sv"));
  StartAt(24);
  AchievementDictionary expected = AchievementCatalogue::Fresh(FlowerStats());
  for (const auto& [key, count] : {std::pair{"4", 5}, {"6", 10}, {"10", 10}, {"75", 20}}) {
    expected.at(key).currentAchValue = count;
  }
  for (const char* key : {"4", "6", "level5", "level10"}) expected.at(key).completed = true;
  for (const char* key : {"4", "level5"}) expected.at(key).isFinished = true;
  EXPECT_EQ(achievements().size(), 36);
  EXPECT_EQ(achievements(), expected);
  EXPECT_EQ(SaveLoadManager::LoadAchievementDictionary("chvmntn.sv"), expected);
}

TEST_F(Quests, AnIntermediateCatalogueKeepsItsCoinRewardsAndGetsTheNewCrystals) {
  AchievementDictionary stored;
  stored["4"] = {.name = 4, .currentAchValue = 2, .maxAchValue = 5, .achReward = 123};
  stored["94"] = {.name = 94, .completed = true, .currentAchValue = 33, .maxAchValue = 32, .achReward = 1};
  stored["level40"] = {.completed = true, .maxAchValue = 40, .achReward = 9};
  stored["level100"] = {.maxAchValue = 100, .achReward = 20};
  const AchievementDictionary upgraded = AchievementCatalogue::Upgraded(stored, {});
  EXPECT_EQ(upgraded.size(), 36);
  EXPECT_EQ(upgraded.at("4"), stored.at("4"));
  // No 95 was stored: it takes over the count of 94, which had passed its goal of 32 with 33.
  EXPECT_EQ(upgraded.at("95").currentAchValue, 33);
  EXPECT_TRUE(upgraded.at("level40").completed);
  EXPECT_EQ(upgraded.at("level40").achReward, 7);
}

TEST_F(Quests, LostAchievementsComeFromTheBackupOrStartAfresh) {
  const struct {
    bool damaged;
    bool backup;
    int level;
    // A damaged file falls back on the backup even at level 3. A missing file does so at level 6
    // but not at level 5, where the count starts from zero.
    int count;
  } cases[] = {{true, true, 3, 2}, {true, false, 9, 0}, {false, true, 6, 2}, {false, true, 5, 0}};
  for (const auto& [damaged, backup, level, count] : cases) {
    WhileClosed([&] {
      AchievementDictionary stored = AchievementCatalogue::Fresh({});
      stored.at("4").currentAchValue = 2;
      backup ? SaveLoadManager::SaveAchievementDictionaryBackup(stored) : SaveLoadManager::DeleteFile(".achbn");
      SaveLoadManager::DeleteFile("chvmntn.sv");
      // A save or delete still queued could otherwise run after the damaged file is written and
      // replace or remove it.
      Platform::Get().dataFolder().WaitForWriter();
      if (damaged) WriteFile(DataFile("chvmntn.sv"), "damaged");
    });
    StartAt(level);
    EXPECT_EQ(achievements().size(), 36);
    EXPECT_EQ(achievements().at("4").currentAchValue, count) << level;
  }
}

}  // namespace
}  // namespace pg
