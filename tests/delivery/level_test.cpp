/*
 * Plays whole delivery levels through scripted touches and checks how they end, what they pay and
 * which drops are refused. Each test starts a small level from the fixture's text plus its own
 * lines, drives it with Run, and then looks at beds, tables and saved dollars. Inventory data has
 * to be replaced before StartLevel, which sets the level data and loads the scene. The last test
 * leaves the playing to a bot.
 */
#include "delivery/delivery_fixture.h"
#include "pacing/delivery_bot.h"

namespace pg::FlowerDelivery {
namespace {

using DeliveryPlay = DeliveryFixture;

// Grows a daisy in the first bed and serves it at the first table. The pot goes first because a
// flower is refused without one.
constexpr auto kServeDaisy = R"(
  drag seeds/0 beds/0
  until grownFlower
  tap potTab
  drag pots/0 tables/0
  drag grownFlower tables/0
)";

TEST_F(DeliveryPlay, EndsAndPaysOnceWhenTheTimerAndTheLastCustomerMeet) {
  StartLevel();
  const float start = Logic().levelTime();
  Run(kServeDaisy);
  // The level time counts down, so this is how long serving takes. If it took 10 s, the rounds
  // below would run with timers of 10.5, 11.5 and 12 s.
  const float servedAfter = start - Logic().levelTime();
  const int prize = LevelLoader::instance->levelReward.Of(3).dollarReward[0];

  // The customer leaves 1.9 s after being served; the timer ends before the walk, during it and just after.
  for (const float slack : {0.5f, 1.5f, 2.0f}) {
    // Read anew in each round, as the prizes add up. A sum one prize higher rules out both a
    // missed and a double payment.
    const int before = Dollars();
    StartLevel(fmt::format("timer {}", servedAfter + slack));
    Run(kServeDaisy);
    Run("wait 5 \n expect star1 \n expect no star2");
    EXPECT_EQ(Dollars(), before + prize) << slack;
  }
}

TEST_F(DeliveryPlay, ServingEveryoneWithoutAStarLosesWithNoContinue) {
  StartLevel("stars 100 200 300");
  Run(kServeDaisy);
  Run("until FailWindow \n expect no TimeUpWindow");
  EXPECT_EQ(Dollars(), 0);
}

TEST_F(DeliveryPlay, DoesNotEndBehindTheLoadingScreen) {
  StartLevel("timer 0.3");
  // A score of 50 is worth three stars in this level, so an end reached behind the loading screen
  // would show up as a completed level 3.
  ScoreSystem::SetLevelScore(50);
  Run("back \n wait 1.2 \n tap returnToLevelMap \n wait 3 \n expect scene FlowerDeliveryLevelMap");
  EXPECT_FALSE(Progress().completedLevel[2]);
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(DeliveryPlay, BringsTheNextCustomerForwardOnlyWhenTheShopIsEmpty) {
  StartLevel("order 80 20 tulip/classic\norder 70 20 daisy/classic");
  Run(kServeDaisy);
  // The served customer is still leaving, so the shop does not count as empty yet and nobody is
  // brought forward.
  EXPECT_FALSE(Table(1).isBusy);
  Run("wait 5");
  ASSERT_EQ(Table(0).order().lines().size(), 1u);
  EXPECT_EQ(Table(0).order().lines()[0].flowerIndex, 1);
  EXPECT_FALSE(Table(1).isBusy);
}

TEST_F(DeliveryPlay, WateringSpeedsAPlantUpOnce) {
  StartLevel();
  Run("drag seeds/0 beds/0 \n drag seeds/1 beds/1 \n drag wateringCan beds/1");
  const double start = Time::now(), whole = UpgradeValue(Upgrade::SeedsGrowthTime);
  // This is false although a plant is growing in the bed, because it has been watered. The call
  // can't be used to find an empty bed.
  EXPECT_FALSE(Bed(1).CheckExistingFlower());
  Run("until beds/1/flowerPanel/grownFlower");
  // The 2 s allow for the drags made before the clock was read. With a whole growth of 12 s, the
  // watered plant is due after about 6 s and the other after about 10 s.
  EXPECT_NEAR(Time::now() - start, whole / 1.5 - 2, 0.5);
  Run("until beds/0/flowerPanel/grownFlower");
  EXPECT_NEAR(Time::now() - start, whole - 2, 0.5);
}

TEST_F(DeliveryPlay, ASeedCoolsDownEvenWhileItsPaletteIsHidden) {
  StartLevel();
  // Three drops are refused: the second daisy seed is cooling down, the level lists no third
  // flower, and bed 11 does not take even a seed that is ready.
  Run("drag seeds/0 beds/0 \n drag seeds/0 beds/1 \n drag seeds/2 beds/1 \n drag seeds/1 beds/11");
  EXPECT_FALSE(Bed(1).isBusy());
  EXPECT_FALSE(Bed(11).isBusy());
  Run("tap potTab \n wait 10 \n tap seedTab \n expect no seeds/0/cooldownImage \n drag seeds/0 beds/1");
  EXPECT_TRUE(Bed(1).isBusy());
}

TEST_F(DeliveryPlay, ACooldownOfZeroLeavesSeedsAndToolsReady) {
  LevelLoader::instance->inventoryData = Inventory(CSVReader::SplitCsvGrid("header\n3,0,0,0,0,0,0,0,20,0,0,0"));
  StartLevel();
  Run("drag seeds/0 beds/0 \n drag seeds/0 beds/1 \n drag wateringCan beds/0 \n drag wateringCan beds/1");
  EXPECT_TRUE(Bed(1).ReturnFlowerInField()->isWatering());
  Run("expect no cooldownImage");
}

TEST_F(DeliveryPlay, WeedsBlockPlantingAndBugsBlockServingButNotTheBin) {
  StartLevel("weeds 100\nbugs 100");
  Run("drag seeds/0 beds/0");
  EXPECT_FALSE(Bed(0).isBusy());
  // The second drag meets the rake's cooldown, so bed 1 keeps its weed.
  Run("drag rake beds/0 \n drag rake beds/1");
  EXPECT_TRUE(Bed(1).isWeed());
  Run(kServeDaisy);
  EXPECT_TRUE(Bed(0).CheckBuggedFlower());
  EXPECT_FALSE(Table(0).order().slots()[0].flowerIndex);
  Run("drag grownFlower bin");
  EXPECT_TRUE(Bed(0).IsFree());
}

TEST_F(DeliveryPlay, WhatIsInHandIsLetGoWhenTimeRunsOut) {
  StartLevel("timer 20");
  Run("drag seeds/0 beds/0 \n until grownFlower");
  const Object& flower = Bed(0).ReturnFlowerInField()->object();
  Input::Get().FingerDown(0, flower.CanvasPosition());
  Input::Get().FingerDown(1, session.Find("seeds/1")->CanvasPosition());
  // Both fingers wait over a target that would accept the drop, and neither is lifted before time
  // is up. The flower must go back to its bed and the seed must not be planted.
  Input::Get().FingerMove(0, Bed(0).bin.object().CanvasPosition());
  Input::Get().FingerMove(1, Bed(1).object().CanvasPosition());
  Run("until itemInstance \n until TimeUpWindow");
  Input::Get().CancelFingers();
  EXPECT_EQ(flower.position, Vec2{});
  EXPECT_TRUE(Bed(0).isBusy());
  EXPECT_FALSE(Bed(1).isBusy());
}

TEST(DeliveryBot, NeedsUpgradesForThreeStarsOnTheLastLevel) {
  // The two results bound the difficulty of level 40 from both sides, so a change to its orders or
  // to the upgrades can break either.
  EXPECT_LT(PlayDeliveryLevels(Outfit::None, 40, 40).front().stars, 3);
  EXPECT_EQ(PlayDeliveryLevels(Outfit::Full, 40, 40).front().stars, 3);
}

}  // namespace

}  // namespace pg::FlowerDelivery
