/*
 * Plays the tutorials of the delivery mode with players who do not follow them. The fixture marks
 * the tutorials as seen, so a test deletes the key of the one it needs before it loads the scene.
 * Several scripts end by opening or closing a window, which shows that the tutorial has given the
 * controls back.
 */
#include "delivery/delivery_fixture.h"

namespace pg::FlowerDelivery {
namespace {

using DeliveryTutorials = DeliveryFixture;

TEST_F(DeliveryTutorials, TheFirstSurvivesAFlowerThatBloomsBeforeItsPot) {
  Saver::DeleteKey(ConstantsValues::firstDeliveryTutKey);
  StartLevel("level 1\norder 50 20 daisy/classic");
  // The first two drags use the wrong seed and the wrong bed, and must leave the tutorial at its
  // second step. The bin must refuse the flower, since the same flower is served later on.
  Run(R"(
    wait 1.2
    tap startBtn
    drag seeds/1 beds/0
    drag seeds/0 beds/1
    expect secondTut
    drag seeds/0 beds/0
    until grownFlower
    drag grownFlower bin
    expect thirdTut
    tap potTab
    drag pots/0 tables/1
    expect sixthTut
    drag grownFlower tables/1
    wait 4.1
    expect no tutorials/0
    tap seedTab
    back
    expect PauseWindow
  )");
}

TEST_F(DeliveryTutorials, AToolUsedBeforeItsHintLeavesNoStepBehind) {
  Saver::DeleteKey(ConstantsValues::rakeDeliveryTutKey);
  StartLevel("level 21");
  Run("drag seeds/0 beds/1 \n drag rake beds/0 \n wait 5 \n expect no tutorials/0 \n back \n expect PauseWindow");
  // The seed was refused, although the rake worked before its hint had appeared.
  EXPECT_FALSE(Bed(1).isBusy());
}

TEST_F(DeliveryTutorials, TheSprayWithdrawsWhenItsPlantIsGoneAndReturnsWithTheNext) {
  Saver::DeleteKey(ConstantsValues::sprayDeliveryTutKey);
  StartLevel("level 29");
  Run("drag seeds/0 beds/0 \n until firstStepSpray \n drag wateringCan beds/0");
  // True means that the watering can was refused while the hint was showing, as a watered plant
  // gives false.
  EXPECT_TRUE(Bed(0).CheckExistingFlower());
  Run("until grownFlower \n drag grownFlower bin \n wait 0.1 \n expect no hand");
  EXPECT_TRUE(FindInScene<LevelInventoryToolController>()->Of(Tool::Rake).enabled());
  Run("drag seeds/0 beds/1 \n until firstStepSpray");
}

TEST_F(DeliveryTutorials, AnIdlePlayerIsShownTheNextMoveOnlyOnTheFirstLevels) {
  StartLevel("level 2");
  // The tap after 4 s must not bring up the hand. It comes later, and is gone again within 2.1 s.
  Run("wait 4 \n tap seedTab \n wait 0.1 \n expect no hintHand \n until hintHand 6 \n wait 2.1 \n expect no hintHand");
  StartLevel("level 3");
  Run("wait 5.5 \n expect no hintHand");
}

TEST_F(DeliveryTutorials, TheUpgradeWindowIsFreedEvenWhenTheFirstBedIsTooDear) {
  Saver::DeleteKey(ConstantsValues::inventoryDeliveryTutKey);
  for (int level = 1; level <= 3; ++level) Progress().MakeLevelCompleted(level, 1);
  Progress().openInventory = true;
  OpenMap();
  // The player can't pay for the bed, so the purchase leads to the dollar market and saves no key.
  // The window's close button must still react afterwards.
  Run(R"(
    wait 1.2
    expect no inventoryTut
    tap fieldCount/buyBtn
    expect DollarMarketWindow
    expect no buyInventoryTut
    expect no key fieldCount
    back
    tap inventoryBtn
    wait 1.2
    tap InventoryWindow/closeBtn
  )");
}

}  // namespace

}  // namespace pg::FlowerDelivery
