#include "core/cloud/check_cloud_and_local_save.h"
#include "core/cloud/save_manager.h"
#include "core/records/record_format.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "delivery/data/cloud_share.h"
#include "event_variants/cloud_share.h"
#include "platform/test_platform.h"
#include "playtest/garden_setup.h"
#include "playtest/script.h"
#include "progression/cloud/main_mode_share.h"

namespace pg {
namespace {

using Format = RecordFormat<TotalCloudSaver>;

/// Two devices that share one cloud folder; one of them runs at a time.
class CloudSaveTest : public testing::Test {
 protected:
  CloudSaveTest() {
    for (Session* device : {&phone, &tablet}) {
      device->options().platform.cloudFolder = cloud_.path();
      device->clock().SetZone("UTC");
    }
  }
  ~CloudSaveTest() override {
    phone.Quit();
    tablet.Quit();
    std::filesystem::remove_all(cloud_.path());
  }

  std::string CloudBytes() const { return cloud_.Read("cloud-record").value_or(""); }
  TotalCloudSaver CloudRecord() const { return Format::Decode(CloudBytes()).value_or(TotalCloudSaver{}); }
  void PutInCloud(std::string_view bytes) { cloud_.Write("cloud-record", bytes); }
  static std::string Sample() { return ReadFile(SampleRecords() / "current" / "cloud-record"); }

  static void SaveNow(Session& device) {
    SaveManager::SaveDataToCloud();
    device.Wait(0.5);
  }

  static void Choose(Session& device, std::string_view button) {
    device.Until("CloudWindow");
    device.Wait(1);
    device.Tap(button);
    device.Wait(0.5);
    device.Until("shopBtn");
  }

  Session phone;
  Session tablet;

 private:
  static std::string NewFolder() {
    std::string pattern = testing::TempDir() + "petalgrove-cloud-XXXXXX";
    return mkdtemp(pattern.data());
  }

  DataFolder cloud_{NewFolder(), {.sync = false}};
};

TEST_F(CloudSaveTest, TheSampleRestoresToItsContents) {
  PutInCloud(Sample());
  const TotalCloudSaver expected = *Format::Decode(Sample());
  phone.clock().Set(DateTime(expected.valueOfCloudSavings, DateTime::Kind::Local));
  SetUpGarden(phone, {.level = 30, .coins = 5, .beds = std::vector(13, 2)});
  Play(phone, "set startFruitTimer text -8584281262854775808\nset totalDollarValue int 1\nstart");
  SaveLoadManager::SaveFlowerQueue({5});
  SaveLoadManager::SaveFlowerQueueBackup({5});
  SaveLoadManager::SaveRewardSpinList({DateTime::Now()});

  Play(phone, R"(
    until CloudWindow
    wait 1
    expect text cloud/maxLevelText 24
    expect text cloud/coinsText 987.7M
    expect text local/maxLevelText 30
    expect text local/resetBonusText +0%
    tap loadFromCloudBtn)");
  // The garden would go on earning, so look while the first scene is up.
  ASSERT_TRUE(phone.WaitUntil([] { return Scenes::Get().activeName() == "Preload"; }));
  EXPECT_EQ(CheckCloudAndLocalSave::GetLong(), expected.valueOfCloudSavings);
  for (const char* gone : {"flwque.sv", ".fqbn", "rwdspn.sv"}) {
    EXPECT_FALSE(SaveLoadManager::CheckFileExistingByFileName(gone)) << gone;
  }

  TotalCloudSaver refilled{.valueOfCloudSavings = expected.valueOfCloudSavings};
  for (const CloudShare& share :
       {MainModeCloudShare(), FlowerDelivery::DeliveryCloudShare(), CommonEventLogic::EventsCloudShare()}) {
    EXPECT_TRUE(share.fill(refilled));
  }
  EXPECT_TRUE(refilled == expected);
}

TEST_F(CloudSaveTest, ProgressOfEveryModeTravelsToAnotherDevice) {
  Play(phone, R"(
    include delivery/veteran.inc
    board Cactus "4 4 0 5" "6"
    set totalDollarValue int 77
    start
    tap shopBtn
    wait 1
    tap fullHardPack/buyBtn
    wait 1)");
  const auto board = SaveLoadManager::LoadFlowerStorageData();
  const auto cactus = SaveLoadManager::LoadCactusProgress();
  const auto delivery = SaveLoadManager::LoadDeliveryProgressData();
  Play(phone, "quit\nstart\nwait 1\nexpect no CloudWindow\nquit");

  tablet.Start();
  Choose(tablet, "loadFromCloudBtn");
  EXPECT_EQ(SaveLoadManager::LoadFlowerStorageData(), board);
  EXPECT_EQ(SaveLoadManager::LoadCactusProgress(), cactus);
  EXPECT_EQ(SaveLoadManager::LoadDeliveryProgressData(), delivery);
  Play(tablet, R"(
    expect key highestFlowerLevel 60
    expect key totalHardValue 420
    expect key totalDollarValue 77
    expect key bestOffer 1
    wait 1
    include delivery/enter.inc
    quit
    start
    wait 1
    expect no CloudWindow)");
}

TEST_F(CloudSaveTest, NothingIsCommittedWhileThePlayerThinksAndKeepingLocalOverwritesTheCloud) {
  PutInCloud(Sample());
  SetUpGarden(phone, {.level = 7});
  phone.Start();
  SaveNow(phone);
  Play(phone, "wait 100\nback\nexpect text cloud/maxLevelText 24");
  EXPECT_TRUE(CloudBytes() == Sample());

  Choose(phone, "saveLocalSaving");
  EXPECT_EQ(CloudRecord().currentLevelCloud, 7);
  EXPECT_EQ(CloudRecord().valueOfCloudSavings, CheckCloudAndLocalSave::GetLong());
  EXPECT_EQ(CloudRecord().nutCurrencyCloud, 500);
  EXPECT_EQ(CloudRecord().fruitBedLevelsCloud, (BedGrid{{0, 0, 0, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0}}));
}

TEST_F(CloudSaveTest, AFailedReadIsTriedAgainInsteadOfCommitting) {
  PutInCloud(Sample());
  SetUpGarden(phone, {.level = 7});
  phone.outside().savedGames.failing = true;
  phone.Start();
  phone.Wait(1);
  phone.outside().savedGames = {.delay = 2};
  SaveNow(phone);
  SaveNow(phone);
  phone.Until("CloudWindow");
  EXPECT_TRUE(CloudBytes() == Sample());
}

TEST_F(CloudSaveTest, ADamagedOrUnfilledRecordIsNeverOffered) {
  TotalCloudSaver outOfRange = *Format::Decode(Sample());
  outOfRange.cactusBedLevelsCloud[0] = 21;
  SetUpGarden(phone, {.level = 7});
  for (const std::string& bytes :
       {Sample().substr(0, 5000), Format::Encode(outOfRange), Format::Encode({}), std::string()}) {
    PutInCloud(bytes);
    Play(phone, "set numberOfCloudSaveLocal text 5\nstart\nwait 2\nexpect no CloudWindow\nquit");
    Play(phone, "expect key highestFlowerLevel 7");
  }
}

TEST_F(CloudSaveTest, ARestoreThatCouldNotWriteIsOfferedAgain) {
  PutInCloud(Sample());
  SetUpGarden(phone, {.level = 7});
  bool diskFull = true;
  phone.options().platform.files.shouldFail = [&](FileOperation, std::string_view name) {
    return diskFull && name == "mshrm.sv";
  };
  phone.Start();
  Choose(phone, "loadFromCloudBtn");
  SaveNow(phone);
  EXPECT_EQ(CheckCloudAndLocalSave::GetLong(), 0);
  EXPECT_TRUE(CloudBytes() == Sample());

  diskFull = false;
  Choose(phone, "loadFromCloudBtn");
  EXPECT_EQ(SaveLoadManager::LoadMushroomProgress(), CloudRecord().Mushroom());
  phone.Quit();
}

TEST_F(CloudSaveTest, AutomaticSavesBeginAMinuteAfterLevelThree) {
  SetUpGarden(phone, {.level = 2});
  phone.Start();
  const Owner listener;
  int saves = 0;
  SaveManager::instance->OnSave.Connect(&listener, [&] { ++saves; });
  phone.Wait(70);
  Saver::SetData("highestFlowerLevel", 3);
  for (const auto& [seconds, expected] : {std::pair{59, 0}, {2, 1}, {28, 1}, {2, 2}}) {
    phone.Wait(seconds);
    EXPECT_EQ(saves, expected);
  }
}

}  // namespace
}  // namespace pg
