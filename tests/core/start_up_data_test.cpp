/*
 * Starts the persistent objects on overridden tables and prepared saves and checks the data they
 * come up with.
 */
#include "core/main_mode_save_load.h"
#include "core/saver.h"
#include "core/tables/stats_game_data.h"
#include "engine/engine.h"
#include "platform/test_platform.h"

namespace pg {
namespace {

class StartUpDataTest : public PlatformFixture {
  Engine engine_;
};

TEST_F(StartUpDataTest, ABadTableDoesNotStopThoseAfterIt) {
  // The overrides must be in place before StatsGameData is added, which reads the tables. Fruit
  // has no table and the cactus row has two values, not three; the other two must still load, with
  // or without a final line break.
  const ResourceOverride fruit("FlowersData/FruitData", std::nullopt);
  const ResourceOverride cactus("FlowersData/CactusData", "header\n1,2.5");
  const ResourceOverride mushroom("FlowersData/MushroomData", "header\n3,1,1\n");
  const ResourceOverride vegetable("FlowersData/VegetableData", "header\n4,1,1");
  AddPersistent<StatsGameData>("StatsGameData");
  EXPECT_EQ(TakeFaults().size(), 2u);
  EXPECT_EQ(AllData::GetSingleData<FruitStatsHolder>()->price[0], 0);
  EXPECT_EQ(AllData::GetSingleData<MushroomStatHolder>()->price[0], 3);
  EXPECT_EQ(AllData::GetSingleData<VegetableStatsHolder>()->price[0], 4);
}

TEST_F(StartUpDataTest, WithoutTheBoardFileOnlyAPlayerPastLevelOneGetsTheBackup) {
  auto& saves = AddPersistent<MainModeSaveLoad>("MainModeSaveLoad");
  std::filesystem::copy(SampleRecords() / "current" / "flwst.sv", folder / ".bfn");
  EXPECT_EQ(saves.ReadSavedBoard(), std::vector{0});
  // ReadSavedBoard decides at each call, so the same object now takes the backup.
  Saver::SetData("highestFlowerLevel", 5);
  EXPECT_EQ(saves.ReadSavedBoard(), (std::vector{19, 22, 21, 18, 23, 4}));
}

TEST_F(StartUpDataTest, AnOfferCountsTheBestFlowerForEachOpenPotButNoBoxes) {
  const ResourceOverride table("FlowersData/FlowersDataNew", "header\n0,2,2\n0,20,2\n0,200,2\n0,2000,2");
  AddPersistent<StatsGameData>("StatsGameData").LoadFlowerData("new", "default");
  TakeFaults();
  auto& saves = AddPersistent<MainModeSaveLoad>("MainModeSaveLoad");
  EXPECT_EQ(saves.CountFlowerRewindForOffer(30), 0);
  // Income per second matches the second column over the third: levels 2 and 3 earn 10 and 100.
  // The level 4 flower would earn 1000 but is in a box. Two pots are open, so the best two left
  // count, bed level 3 and pot level 2, over 30 minutes or 1800 seconds.
  saves.UpdateProgressData({.flowerbedsFlowerLevel = {4, 3, 1},
                            .isBoxes = {true, false, false},
                            .flowerPotsOpened = {true, true, false},
                            .flowerPotsFlowerLevel = {2, 0, 0}});
  EXPECT_EQ(saves.CountFlowerRewindForOffer(30), (100 + 10) * 1800);
}

}  // namespace
}  // namespace pg
