/*
 * Checks the data behind the delivery mode, from the level files and the inventory table to saved
 * progress and rewards. The first tests call parsers and static functions directly. The later ones
 * need the running game of the fixture, because they go through state shared by the whole game:
 * the saver, the save files and the loaded tables. Arrays here count from zero, so level 1 is at
 * index 0.
 */
#include "core/save_load_manager.h"
#include "core/tables/stats_game_data.h"
#include "delivery/data/rewards.h"
#include "delivery/delivery_fixture.h"
#include "delivery/map/level_map.h"
#include "garden/income/hard_currency.h"
#include "progression/level/level_controller.h"

namespace pg::FlowerDelivery {
namespace {

TEST(DeliveryLevels, AreConsistentAndBringInOneThingAtATime) {
  for (int number = 1; number <= kLevelCount; ++number) {
    SCOPED_TRACE(number);
    const LevelDataHolder level = LevelLoader::ReadLevelsDataFromAsset(number).value();
    EXPECT_EQ(level.level, number);
    int total = 0;
    // The third star has to be within reach, so its threshold may not exceed the sum of the best
    // scores of the level's orders.
    for (const OrdersInfo& order : level.ordersList) total += order.maxScore;
    const auto [one, two, three] = level.scoreForStars;
    EXPECT_TRUE(0 < one && one < two && two < three && three <= total);
    // Comparing two conditions checks both directions: paint is absent before the level of its
    // lesson and present from that level on. Weeds and bugs follow the same rule.
    EXPECT_EQ(!level.availablePaints.empty(), number >= LevelOf(Lesson::Paint));
    EXPECT_EQ(level.weedPossibility > 0, number >= LevelOf(Lesson::Rake));
    EXPECT_EQ(level.bugPossibility > 0, number >= LevelOf(Lesson::Spray));
  }
}

TEST(DeliveryLevels, RefuseMalformedText) {
  for (const char* text : {"timer soon", "flowers cactus", "order 1 20", "order 1 20 daisy", "stars 1 2", "speed 3"}) {
    EXPECT_THROW(ParseLevel(text), std::invalid_argument) << text;
  }
}

TEST(DeliveryTables, ReadDecimalCommasAndIgnoreSurplusLines) {
  std::string text = "header\n3,dear,\"2,5\",40\n";
  for (int i = 0; i < 20; ++i) text += "7,1\n";
  // Cells go in pairs of value and price, one pair per upgrade. Fields therefore gets 3 and the
  // unreadable price "dear", which counts as 0, while Rake gets 2.5 and 40. The later rows have a
  // single pair, so Rake reads 0 there.
  const Inventory table(CSVReader::SplitCsvGrid(text));
  EXPECT_EQ(table.At(Upgrade::Fields, 0).price, 0);
  EXPECT_EQ(table.At(Upgrade::Rake, 0).value, 2.5f);
  EXPECT_EQ(table.At(Upgrade::Rake, 0).price, 40);
  EXPECT_EQ(table.At(Upgrade::Fields, 9).value, 7);
  EXPECT_EQ(table.At(Upgrade::Rake, 1).value, 0);
}

TEST(DeliveryMap, ScrollsOnlyToLevelsBeyondTheFirstScreen) {
  EXPECT_EQ(LevelMapController::ScrollTarget(20, 40), 0);
  // The target depends on both arguments: level 21 scrolls by 90 with 20 as the second one and by
  // 1130 with 40.
  EXPECT_EQ(LevelMapController::ScrollTarget(21, 20), 90);
  EXPECT_EQ(LevelMapController::ScrollTarget(21, 40), 1130);
  EXPECT_EQ(LevelMapController::ScrollTarget(40, 40), 1390);
}

using DeliveryData = DeliveryFixture;

TEST_F(DeliveryData, OffersLevelsByThePlayersLevelOrAllAfterAReset) {
  EXPECT_EQ(LevelLoader::GetAvailableLevels(19), 0);
  EXPECT_EQ(LevelLoader::GetNextLevelForOpeningLevels(19), 20);
  EXPECT_EQ(LevelLoader::GetAvailableLevels(20), 4);
  EXPECT_EQ(LevelLoader::GetNextLevelForOpeningLevels(20), 22);
  EXPECT_EQ(LevelLoader::GetAvailableLevels(160), 40);
  EXPECT_EQ(LevelLoader::GetNextLevelForOpeningLevels(160), 0);
  // A single reset opens all 40 levels even to a player of level 1. The next opening level is then
  // 40 and not the 0 seen at level 160, so a caller can't rely on 0 alone to tell that everything
  // is open.
  Saver::SetData(ConstantsValues::resetCountValueKey, 1);
  EXPECT_EQ(LevelLoader::GetAvailableLevels(1), 40);
  EXPECT_EQ(LevelLoader::GetNextLevelForOpeningLevels(1), 40);
}

TEST_F(DeliveryData, KeepsTheBestStarsAndFallsBackToTheBackupOfEveryFourthLevel) {
  for (int level = 1; level <= 5; ++level) Progress().MakeLevelCompleted(level, 2);
  // A worse replay keeps the 2 stars of level 1 and a better one lifts level 2 to 3. Level 7 is
  // refused because level 6 is not completed, which leaves the count at 5.
  Progress().MakeLevelCompleted(1, 1);
  Progress().MakeLevelCompleted(2, 3);
  Progress().MakeLevelCompleted(7, 1);
  session.Restart();
  EXPECT_EQ(Progress().stars[0], 2);
  EXPECT_EQ(Progress().stars[1], 3);
  EXPECT_EQ(Progress().ReturnNumberOfCompletedLevels(), 5);

  // With the main file gone, the restart finds the backup made at level 4: level 5 is open again
  // but no longer completed.
  SaveLoadManager::DeleteFile(ConstantsValues::deliveryProgressFileName);
  session.Restart();
  EXPECT_EQ(Progress().ReturnNumberOfCompletedLevels(), 4);
  EXPECT_TRUE(Progress().openLevel[4]);
  EXPECT_FALSE(Progress().openLevel[5]);
}

TEST_F(DeliveryData, PaysCrystalsOnceAndFlowersOnlyForThreeStars) {
  const LevelReward::Row& row = LevelLoader::instance->levelReward.Of(40);
  const int crystals = HardCurrency::TotalHardCurrencyValue();
  SaveLoadManager::SaveFlowerQueue({2});
  RewardLevelController::SetLevelReward(40, 2, false);
  EXPECT_EQ(SaveLoadManager::LoadFlowerQueueData().size(), 1u);
  RewardLevelController::SetLevelReward(40, 3, true);
  EXPECT_EQ(HardCurrency::TotalHardCurrencyValue(), crystals + row.hardRewardFirstCompletion);
  EXPECT_EQ(Dollars(), row.dollarReward[1] + row.dollarReward[2]);
  // The reward is appended: the 2 already queued stays in front, followed by countOfFlowers equal
  // entries. Three flowers would give a queue of four.
  std::vector<int> queue(row.countOfFlowers + 1, FlowerStats().maxFlowerLevelBoughtByCoins[0] + 1);
  queue.front() = 2;
  EXPECT_EQ(SaveLoadManager::LoadFlowerQueueData(), queue);
}

TEST_F(DeliveryData, NeverRewardsAFlowerBeyondTheLast) {
  std::string table = "header\n";
  // With 160 in each cell, one level above what coins can buy would be 161, so the result has to
  // be capped.
  for (int level = 1; level <= 160; ++level) table += "160,160,160,160,160,160,160,160,160,160,160\n";
  const ResourceOverride generous("Generous", table);
  StatsGameData::instance->LoadFlowersGameData("Generous");
  LevelController::SetHighestFlowerLevel(159);
  EXPECT_EQ(RewardLevelController::GetRewardFlowerLevel(), 160);
}

}  // namespace

}  // namespace pg::FlowerDelivery
