/*
 * Checks what flowers cost, what they sell for, which currency a market row takes, and whether
 * both stats tables keep the rules that the game relies on. Prices follow from a table entry, the
 * number of purchases so far, the highest level reached and a discount, so the tests change these
 * directly and ask for the price again. The pacing check at the end runs a simulated player
 * instead of the fixture.
 */
#include "core/tables/stats_game_data.h"
#include "garden/garden_fixture.h"
#include "garden/market/flower_buy_panel.h"
#include "garden/market/market_window.h"
#include "garden/market/quick_buy.h"
#include "garden/selling/delete_flower_system.h"
#include "pacing/garden_bot.h"
#include "progression/boosters/timed_factor.h"
#include "progression/level/level_up_reward_controller.h"

namespace pg {
namespace {

using testing::ElementsAre;
using MarketTest = GardenTest;

MarketWindow& Market() { return *MarketWindow::instance; }

TEST_F(MarketTest, PricesGrowWithPurchasesAndSalesBringAShare) {
  Start({.level = 10});
  ASSERT_EQ(FlowerStats().price[0], 100);
  // A reference into the live counts, so an assignment to it changes the next price at once.
  int& buys = Market().countOfFlowerBuying[0];
  buys = 3;
  // Three purchases at 15% each make 100 * 1.15^3 = 152.0875, rounded to tenths. With level 52
  // reached the growth is 10%, which gives 133.1, and the discount then makes 99.825 into 99.8.
  EXPECT_EQ(Market().CountCurrentPrice(1), 152.1);
  LevelController::SetHighestFlowerLevel(52);
  EXPECT_EQ(Market().CountCurrentPrice(1), 133.1);
  DecreasePriceSystem::ChangeExtraDiscount.Emit(0.75f);
  EXPECT_EQ(Market().CountCurrentPrice(1), 99.8);
  EXPECT_EQ(QuickBuy::instance->currentPrice, Market().CountCurrentPrice(QuickBuy::instance->currentLevel));

  // The share drops from 0.3 to 0.1 between 32 and 33 purchases, and must hold for huge prices
  // too.
  for (const auto& [count, share] : {std::pair{32, 0.3}, {33, 0.1}, {2000, 0.1}}) {
    buys = count;
    EXPECT_NEAR(DeleteFlowerSystem::CountSellPrice(1) / Market().CountCurrentPrice(1), share, 1e-7);
  }
  EXPECT_NEAR(Market().CountCurrentPrice(1) / (75 * std::pow(1.1, 2000)), 1, 1e-3);
}

TEST_F(MarketTest, RowsSellForCoinsForCrystalsOrNotAtAll) {
  Start({.level = 26, .coins = 1e30, .crystals = 6, .beds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
  EXPECT_EQ(Market().flowerBuyPanel.front()->idPanel(), 2);
  Do("tap marketBtn\nwait 1\nexpect text level23/buyBtn 7\nexpect text level25/buyBtn ?\ntap level22/buyBtn\ntap "
     "level21/buyBtn");
  // Level 22 cost 5 of the 6 crystals. Such a purchase leaves the count behind the coin price
  // alone, while level 21, bought for coins, raises its own.
  EXPECT_EQ(Crystals(), 1);
  EXPECT_EQ(Market().countOfFlowerBuying[21], 0);
  EXPECT_EQ(SaveLoadManager::LoadFlowerPriceData()->flowerCountOfBuying[20], 1);
  EXPECT_EQ(session.TextOf("quickBuyBtn/price"), session.TextOf("level21/buyBtn"));

  const double coins = Coins();
  // Twelve beds are full now, so this purchase must be refused without taking coins.
  Do("tap level21/buyBtn\nexpect toasts/0");
  EXPECT_EQ(Coins(), coins);
  EXPECT_THAT(Beds(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, Box(22), Box(21)));

  // Selling the flower of bed 0 frees a bed, so room is not what stops this purchase: one crystal
  // is left where the first one took five.
  Do("back\ndrag beds/0 quickBuyBtn 0.5\ntap marketBtn\nwait 1\ntap level22/buyBtn\nexpect no level22");
  EXPECT_EQ(Crystals(), 1);
}

TEST_F(MarketTest, TheTutorialsSecondPurchaseDoesNotReplaceTheFirst) {
  Prepare({.level = 2, .coins = 1000, .pots = {2}});
  Do("delete openBoxesTutotial\nstart\ntap quickBuyBtn\ntap quickBuyBtn");
  // Bed 1 stays empty between the two boxes, since the second must not land on the first.
  EXPECT_THAT(Beds(), ElementsAre(Box(1), 0, Box(1)));
}

TEST_F(MarketTest, BothTablesFitTheRulesAroundThem) {
  Start({.level = 2});
  for (const char* path : {"FlowersData/FlowersData", "FlowersData/FlowersDataNew"}) {
    SCOPED_TRACE(path);
    // The running game switches tables here, so the table is fetched after this call.
    StatsGameData::instance->LoadFlowersGameData(path);
    const FlowerStatsHolder& table = FlowerStats();
    LevelController::SetHighestFlowerLevel(2);
    EXPECT_GE(LevelUpRewardController::CountAndReturnSoftReward(), table.price[0]);
    for (const auto& [player, flower] :
         {std::pair{24, 19}, {36, 31}, {53, 47}, {68, 62}, {82, 76}, {101, 95}, {110, 104}}) {
      EXPECT_EQ(table.maxFlowerLevelBoughtByCoins[player - 1], flower);
    }
    // Starts at 1 because rows are compared with the one before. Entry i describes level i + 1,
    // which is why a crystal limit of at most i stays below the player's own level.
    for (int i = 1; i < Limits::kFlowerLevels; ++i) {
      SCOPED_TRACE(i + 1);
      // The market's index functions take no level, so the highest level is set before they are
      // asked.
      LevelController::SetHighestFlowerLevel(i + 1);
      EXPECT_LE(table.countOfFlowerLevelBoughtByCrystals[i], 4);
      EXPECT_LE(table.maxFlowerLevelBoughtByCrystals[i], i);
      EXPECT_GE(table.maxFlowerLevelBoughtByCoins[i], MarketWindow::CountStartIndex(MarketWindow::CountLastIndex()));
      EXPECT_GT(table.price[i], table.price[i - 1]);
      // A merge must never earn less than its two halves did, nor a longer absence less than a shorter.
      EXPECT_GE(table.performance[i] / table.frequency[i], 2 * table.performance[i - 1] / table.frequency[i - 1]);
      EXPECT_GE(table.maxOfflineIncome[i], table.offlineIncomePerSec[i] * 7199);
    }
  }
}

TEST(GardenPacing, TheFirstLevelsKeepTheirPaceWithBothTables) {
  for (const bool newTable : {false, true}) {
    std::ostringstream report;
    // The report is shown only when the check fails.
    EXPECT_TRUE(ReportGardenPacing({.newTable = newTable, .lastLevel = 12}, report)) << report.str();
  }
}

}  // namespace
}  // namespace pg
