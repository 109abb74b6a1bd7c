/*
 * Plays whole games on simulated devices that keep their saves in one temporary folder standing
 * for the cloud, and checks what both sides hold after a save, a choice, a restore or a failure. A
 * device that meets a record of another game shows CloudWindow, and the cloud stays as it is until
 * the player picks a side. Tests either put bytes in the cloud directly or let a device save, then
 * read the game back through the static loaders, which answer for the running device. The number
 * from CheckCloudAndLocalSave::GetLong matches the record's own once both sides agree.
 */
#include "core/cloud/check_cloud_and_local_save.h"
#include "core/cloud/save_manager.h"
#include "core/records/record_format.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "delivery/data/cloud_share.h"
#include "delivery/data/progress.h"
#include "event_variants/cloud_share.h"
#include "pacing/delivery_bot.h"
#include "platform/test_platform.h"
#include "playtest/garden_setup.h"
#include "playtest/script.h"
#include "progression/cloud/main_mode_share.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {
namespace {

using Format = RecordFormat<TotalCloudSaver>;

/// Two devices that share one cloud folder; one of them runs at a time.
class CloudSaveTest : public testing::Test {
 protected:
  CloudSaveTest() {
    for (Session* device : {&phone, &tablet}) {
      device->options().platform.cloudFolder = cloud_.path();
      // A fixed zone keeps the results from depending on the machine that runs the tests.
      device->clock().SetZone("UTC");
    }
  }
  // Both sessions quit before the folder is removed, so that neither can still write to it. This
  // has to happen here, because cloud_ is declared last and so is destroyed before the sessions.
  // Tests may have quit a session already, so quitting twice must do no harm.
  ~CloudSaveTest() override {
    phone.Quit();
    tablet.Quit();
    std::filesystem::remove_all(cloud_.path());
  }

  std::string CloudBytes() const { return cloud_.Read("cloud-record").value_or(""); }
  // A missing or unreadable record becomes a default one, so a test fails on its contents instead
  // of dereferencing nothing.
  TotalCloudSaver CloudRecord() const { return Format::Decode(CloudBytes()).value_or(TotalCloudSaver{}); }
  void PutInCloud(std::string_view bytes) { cloud_.Write("cloud-record", bytes); }
  static std::string Sample() { return ReadFile(SampleRecords() / "current" / "cloud-record"); }

  // The save is static and belongs to whichever game is running; `device` only supplies the frames
  // in which it finishes, so it must be the running one.
  static void SaveNow(Session& device) {
    SaveManager::SaveDataToCloud();
    device.Wait(0.5);
  }

  // Picks a side in CloudWindow and returns when the garden is up. Without the half second after
  // the tap, the shop button of the garden beneath the window could end the last wait before the
  // restore has begun to load.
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
  DataFolder cloud_{NewTemporaryFolder(), {.sync = false}};
};

// Goes the whole way round: the record is restored to the device, and a new record is then filled
// from the device. A field that one direction forgets shows up as a difference between the two.
TEST_F(CloudSaveTest, TheSampleRestoresToItsContents) {
  PutInCloud(Sample());
  const TotalCloudSaver expected = *Format::Decode(Sample());
  // The device stands at the moment of the save, so no time has passed for the restored game.
  phone.clock().Set(DateTime(expected.valueOfCloudSavings, DateTime::Kind::Local));
  SetUpGarden(phone, {.level = 30, .coins = 5, .beds = std::vector(13, 2)});
  // Local values that the restore has to replace; one left behind would spoil the comparison at
  // the end.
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

  // The three shares fill in the progress of the modes but not the number of the save, so that is
  // copied beforehand.
  TotalCloudSaver refilled{.valueOfCloudSavings = expected.valueOfCloudSavings};
  for (const CloudShare& share :
       {MainModeCloudShare(), FlowerDelivery::DeliveryCloudShare(), CommonEventLogic::EventsCloudShare()}) {
    EXPECT_TRUE(share.fill(refilled));
  }
  EXPECT_TRUE(refilled == expected);
}

TEST_F(CloudSaveTest, WhatIsPlayedInEveryModeTravelsToAnotherDevice) {
  Play(phone, R"(
    garden 20 "20 20" "19"
    set firstDeliveryTut int 1
    set firstEvent text cactus
    start
    drag beds/0 beds/1
    until NewLevelWindow/okBtn
    wait 1
    back
    quit
    clock +37h
    delete offlineIncome
    start
    until NewEventWindow/loadSceneBtn
    wait 1
    tap loadSceneBtn
    until buyTut
    wait 0.2
    tap buyNutsBtn
    drag beds/6 beds/5
    include events/timed_tutorial.inc
    back
    until eventsBtn
    wait 0.5
    include delivery/enter.inc
    tap level1
    until pauseBtn)");
  const int stars = FlowerDelivery::PlayDeliveryLevel(phone).stars;
  ASSERT_GT(stars, 0);
  // Read while the phone is still running, since the loaders would answer for the tablet later on.
  const auto board = SaveLoadManager::LoadFlowerStorageData();
  const auto cactus = SaveLoadManager::LoadCactusProgress();
  const int dollars = Saver::GetData("totalDollarValue");
  const int crystals = Saver::GetData("totalHardValue");
  // The script asks for no save, so the record that the tablet finds is one that the game made by
  // itself.
  phone.Quit();

  // The phone's script moved its clock on by 37 hours; 38 put the tablet later than the phone's
  // last save.
  tablet.clock().Shift(TimeSpan::FromHours(38));
  tablet.Start();
  Choose(tablet, "loadFromCloudBtn");
  EXPECT_EQ(SaveLoadManager::LoadFlowerStorageData(), board);
  EXPECT_EQ(SaveLoadManager::LoadCactusProgress(), cactus);
  EXPECT_EQ(Saver::GetData("totalDollarValue"), dollars);
  EXPECT_EQ(Saver::GetData("totalHardValue"), crystals);
  // Beyond the numbers, nothing may start over: the event is not announced again, its tutorial
  // stays away and the delivery level keeps its stars. The restart at the end shows that the
  // tablet, once it has loaded the game, is not asked again.
  Play(tablet, R"(
    expect key highestFlowerLevel 21
    expect key biggestCactus 2
    wait 1
    expect no NewEventWindow
    tap eventsBtn
    until activePanel/playBtn
    wait 0.5
    tap activePanel/playBtn
    until buyNutsBtn
    wait 0.5
    expect no buyTut
    back
    until eventsBtn
    wait 0.5
    include delivery/enter.inc
    expect level1/stars/star
    expect level2/van
    quit
    start
    wait 1
    expect no CloudWindow)");
}

TEST(LoneDeviceTest, IsNeverAskedToChoose) {
  Session session;
  SetUpGarden(session, {.level = 7});
  // With a delay of one frame the cloud's answers are spread over several frames, so the 0 to 5
  // steps below break off the save at different stages.
  session.outside().savedGames.delay = Engine::kFrame;
  session.Start();
  // The number of a save is a time, so with the clock three hours back a new save can carry a
  // smaller number than the one in the cloud. That must not look like another device's game.
  const auto interruptions = {"quit\nstart", "pause\nquit\nstart", "clock -3h\nquit\nstart"};
  for (const char* interruption : interruptions) {
    // At each step of a save in turn.
    for (int frames = 0; frames < 6; ++frames) {
      SaveManager::SaveDataToCloud();
      for (int frame = 0; frame < frames; ++frame) session.Step();
      Play(session, interruption);
      Play(session, "wait 0.2\nexpect no CloudWindow");
    }
  }
  // Shows that at least one save got through; with none, the checks for no window would prove
  // nothing.
  EXPECT_GT(CheckCloudAndLocalSave::GetLong(), 0);

  // The save is asked for while signed out, and signing in again must not make the player's own
  // record look foreign.
  GamesServiceController::instance->SignOut();
  SaveManager::SaveDataToCloud();
  GamesServiceController::instance->SignIn();
  Play(session, "wait 1\nexpect no CloudWindow");
}

TEST_F(CloudSaveTest, NothingIsCommittedWhileThePlayerThinksAndKeepingLocalOverwritesTheCloud) {
  PutInCloud(Sample());
  SetUpGarden(phone, {.level = 7});
  phone.Start();
  SaveNow(phone);
  // A hundred seconds are more than the minute after which automatic saves begin, and the back key
  // must not count as a choice.
  Play(phone, "wait 100\nback\nexpect text cloud/maxLevelText 24");
  EXPECT_TRUE(CloudBytes() == Sample());

  Choose(phone, "saveLocalSaving");
  EXPECT_EQ(CloudRecord().currentLevelCloud, 7);
  EXPECT_EQ(CloudRecord().valueOfCloudSavings, CheckCloudAndLocalSave::GetLong());
  // The setup gives only a garden level, so these are the values that modes never played put into
  // the record.
  EXPECT_EQ(CloudRecord().nutCurrencyCloud, 500);
  EXPECT_EQ(CloudRecord().fruitBedLevelsCloud, (BedGrid{{0, 0, 0, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0}}));
}

TEST_F(CloudSaveTest, AFailedReadIsTriedAgainInsteadOfCommitting) {
  PutInCloud(Sample());
  SetUpGarden(phone, {.level = 7});
  phone.outside().savedGames.failing = true;
  phone.Start();
  phone.Wait(1);
  // Assigning the whole struct also clears `failing`. Each SaveNow lasts half a second, so with a
  // delay of two seconds the second save is asked for while the cloud has yet to answer the first.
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
  // Among these are a record cut short, one that decodes but holds a level out of range, and one
  // with nothing but defaults. Each must be passed over without a question, and the local garden
  // must stay at level 7.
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
  // A single file of the restore cannot be written, so the restore fails although the rest of the
  // disk works.
  phone.options().platform.files.shouldFail = [&](FileOperation, std::string_view name) {
    return diskFull && name == "mshrm.sv";
  };
  phone.Start();
  Choose(phone, "loadFromCloudBtn");
  SaveNow(phone);
  // Still 0, so the device does not take the half-done restore for an agreement with the cloud. If
  // it did, the next save would overwrite the cloud's game instead of offering it again.
  EXPECT_EQ(CheckCloudAndLocalSave::GetLong(), 0);
  EXPECT_TRUE(CloudBytes() == Sample());

  diskFull = false;
  Choose(phone, "loadFromCloudBtn");
  EXPECT_EQ(SaveLoadManager::LoadMushroomProgress(), CloudRecord().Mushroom());
  // The failure function refers to a local variable of this test. The fixture's destructor would
  // quit the phone only after that variable is gone, so the phone has to quit here.
  phone.Quit();
}

// The disk fills at each step of the restore in turn; whatever the step, one game is there afterwards, and whole.
TEST_F(CloudSaveTest, ARestoreOnADiskThatFillsLeavesOneGameWhole) {
  PutInCloud(Sample());
  const TotalCloudSaver cloud = *Format::Decode(Sample());
  SetUpGarden(phone, {.level = 22, .coins = 777, .beds = {22}, .pots = {18}});
  // Large enough that the countdown never reaches 0 in ordinary play.
  constexpr int kRoomy = std::numeric_limits<int>::max();
  int writesLeft = kRoomy;
  phone.options().platform.files.shouldFail = [&](FileOperation operation, std::string_view) {
    if (operation != FileOperation::Create && operation != FileOperation::Write) return false;
    // Each permitted create or write uses up one unit, and the comma makes the result false. With
    // room for 2, two of them succeed and every later one fails until the count is set again.
    // Other operations are let through above without being counted.
    return writesLeft == 0 || (--writesLeft, false);
  };
  Play(phone, "set firstEvent text cactus\nstart");
  const auto board = SaveLoadManager::LoadFlowerStorageData();
  const auto prices = SaveLoadManager::LoadFlowerPriceData();
  const auto mushrooms = SaveLoadManager::LoadMushroomProgress();
  // What outlives the scenes takes up the stored game again, whichever game that is.
  const auto delivery = [] { return FlowerDelivery::DeliveryLevelProgressController::instance->Record(); };
  const DeliveryLevel deliveryBefore = delivery();
  const std::string branchBefore = GameAnalyticsController::instance->eventBranch;
  // If the two games agreed in these values, the checks below could not tell which of them is in
  // place.
  ASSERT_NE(deliveryBefore, cloud.Delivery());
  ASSERT_NE(branchBefore, cloud.firstEvent);
  // Each round gives the restore room for one more write than the last, so the failure moves on
  // through its steps until one round gets through. The limit turns a restore that never succeeds
  // into a failure rather than an endless loop.
  for (int room = 0;; ++room) {
    ASSERT_LT(room, 100) << "the restore never got through";
    phone.Until("CloudWindow");
    phone.Wait(1);
    // Set just before the tap, so that what the game writes while the window opens uses up none of
    // the room.
    writesLeft = room;
    phone.Tap("loadFromCloudBtn");
    phone.Wait(0.5);
    phone.Until("shopBtn");
    // Room is back before the next second of play, so the garden can write again before its state
    // is compared.
    writesLeft = kRoomy;
    phone.Wait(1);
    // The device holds the cloud's number only after a complete restore. What follows in the loop
    // is therefore about a failed one, after which the old game must be untouched.
    if (CheckCloudAndLocalSave::GetLong() == cloud.valueOfCloudSavings) break;
    EXPECT_EQ(SaveLoadManager::LoadFlowerStorageData(), board) << room;
    EXPECT_EQ(SaveLoadManager::LoadFlowerPriceData(), prices) << room;
    EXPECT_EQ(SaveLoadManager::LoadMushroomProgress(), mushrooms) << room;
    EXPECT_EQ(delivery(), deliveryBefore) << room;
    // Without this wait a .tmp file that is still being written could be taken for one left
    // behind.
    Platform::Get().dataFolder().WaitForWriter();
    for (const auto& file : std::filesystem::directory_iterator(phone.options().platform.dataFolder)) {
      EXPECT_NE(file.path().extension(), ".tmp") << file.path() << " " << room;
    }
    EXPECT_EQ(GameAnalyticsController::instance->eventBranch, branchBefore) << room;
    // The garden began with 777 coins and goes on earning, hence a range; it ends far below the
    // cloud's 987.7M, so the two games cannot be confused. CloudWindow has to come back by itself
    // and give the reason.
    Play(phone, R"(expect key highestFlowerLevel 22
      expect key totalSoftValue 700..1E+6
      until CloudWindow
      expect text CloudWindow/panel/question "The cloud's garden could not be saved on this device: Input/output error Your garden here is as it was.")");
  }
  EXPECT_EQ(SaveLoadManager::LoadMushroomProgress(), cloud.Mushroom());
  EXPECT_EQ(delivery(), cloud.Delivery());
  EXPECT_EQ(GameAnalyticsController::instance->eventBranch, cloud.firstEvent);
  EXPECT_EQ(SaveLoadManager::LoadFlowerPriceData()->flowerCountOfBuying, cloud.countOfFlowerBuyingCloud);
  Play(phone, "expect key highestFlowerLevel 24\nexpect key totalSoftValue 9E+8..1E+9\nexpect no CloudWindow");
  phone.Quit();
}

TEST_F(CloudSaveTest, KeepIsKeptWhenTheCloudCannotBeWrittenAndThePlayerIsTold) {
  PutInCloud(Sample());
  SetUpGarden(phone, {.level = 7});
  bool cloudRefuses = true;
  // Only the cloud's record refuses to be changed. It can still be read, and the device's own
  // files can be written, so the choice itself can be stored.
  phone.options().platform.files.shouldFail = [&](FileOperation operation, std::string_view name) {
    return cloudRefuses && operation != FileOperation::Read && name.starts_with("cloud-record");
  };
  phone.Start();
  Choose(phone, "saveLocalSaving");
  // The restart shows that the choice outlives the failed write: the cloud still holds the other
  // game, yet the player is not asked again.
  Play(phone, R"(expect text SaveTroubleNotice/panel/text "The cloud copy was not updated: Input/output error"
    quit
    start
    wait 2
    expect no CloudWindow)");
  EXPECT_TRUE(CloudBytes() == Sample());

  // The next ordinary save makes up for the failed one, without another question.
  cloudRefuses = false;
  SaveNow(phone);
  EXPECT_EQ(CloudRecord().currentLevelCloud, 7);
  EXPECT_EQ(CloudRecord().valueOfCloudSavings, CheckCloudAndLocalSave::GetLong());
  phone.Quit();
}

/// A game that one device keeps in the cloud, the other device's own game that it replaces, and what the other device
/// then shows of the loaded game: what that game's own device shows, or a fresh one, whatever the replaced game held.
struct Replacement {
  const char* name;
  /// Played on the tablet, whose game then goes to the cloud.
  std::string cloudGame;
  /// Played on the phone from the moment at which the tablet stopped; the phone then loads the tablet's game.
  std::string replacedGame;
  std::string afterwards;
};

/// A new fruit event, entered by its announcement, where its tutorial begins.
constexpr auto kIntoTheFruitTutorial = R"(garden 5 "5" "0"
        set firstEvent text fruit
        start
        quit
        clock +37h
        delete offlineIncome
        start
        until NewEventWindow/loadSceneBtn
        wait 1
        tap loadSceneBtn
        until buyTut
        wait 0.2
)";

// Each case plants something in the phone's game that would change what the loaded game shows. In
// EventDaySkip an hour has passed since the tablet stopped, and with a few seconds of play 01d 10h
// 59m are left, just under 35 hours; the phone's skipped day would take off 24 more. In PotVideos
// the price must read 0/2, where the phone's own video would make it 1/2.
const Replacement kReplacements[] = {
    {"UntakenAbsences", "garden 24\nstart",
     // Three hours away at level 160 would pay "12.9an".
     "garden 160\nstart\nquit\nclock +3h",
     "wait 3\nexpect no OfflineIncomeWindow\nexpect no key untakenOfflineIncome\nexpect key totalSoftValue 0..1E+9"},
    {"EventDaySkip", "garden 10\nset firstEvent text fruit\nstart",
     // A day of the wait skipped with a video.
     "garden 30\nset fruitDaySkip int 1\nclock +1h",
     "tap eventsBtn\nuntil FruitTile\nwait 0.2\nexpect text unactiveTimer \"01d 10h 59m\""},
    {"EventAnnouncement", "garden 10\nset firstEvent text fruit\nstart",
     // Its own fruit event announced.
     "garden 30\nset showOpenFruitEventWindow int 1\nclock +1h",
     "pause\nclock +35h\nresume\nuntil NewEventWindow/loadSceneBtn"},
    {"PotVideos", R"(garden 10
        set firstEvent text cactus
        board Cactus "1" "0"
        start
        quit
        clock +37h
        delete offlineIncome
        start
        until NewEventWindow/loadSceneBtn
        wait 1
        tap loadSceneBtn
        until buyNutsBtn
        wait 0.2
        back
        until tappable eventsBtn)",
     // One video watched towards its own locked pot.
     "garden 30\nset cactusAdsValue int 1",
     R"(tap eventsBtn
        until playBtn
        wait 0.2
        tap playBtn
        until buyNutsBtn
        wait 0.2
        expect text pots/1/blockPanel/plate/price "0/2")"},
    {"EventTutorialStep", kIntoTheFruitTutorial + std::string("tap backBtn\nuntil tappable eventsBtn"),
     // Its own fruit tutorial played up to the pot, in the run in which it loads the other game.
     kIntoTheFruitTutorial + std::string(R"(tap buyNutsBtn
        drag beds/12 beds/7
        until NewFruitWindow/okBtn
        wait 0.5
        tap NewFruitWindow/okBtn
        expect setToPotTut
        tap backBtn
        until tappable eventsBtn)"),
     "tap eventsBtn\nuntil playBtn\nwait 0.2\ntap playBtn\nuntil buyTut"},
};

void PrintTo(const Replacement& replacement, std::ostream* out) { *out << replacement.name; }

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test.
class ReplacedGameTest : public CloudSaveTest, public testing::WithParamInterface<Replacement> {};

TEST_P(ReplacedGameTest, LeavesNothingInTheLoadedGame) {
  Play(tablet, GetParam().cloudGame);
  SaveNow(tablet);
  tablet.Quit();

  // Signed out until the tablet's game is asked for, so that the phone plays its own game first.
  phone.clock().Set(tablet.clock().Now());
  Play(phone, "set logKey text False");
  Play(phone, GetParam().replacedGame);
  // Some scripts end after a quit and others leave the game running, but signing in needs a
  // running game.
  if (!phone.running()) phone.Start();
  GamesServiceController::instance->SignIn();
  Choose(phone, "loadFromCloudBtn");
  Play(phone, GetParam().afterwards);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplacedGameTest, testing::ValuesIn(kReplacements),
                         [](const auto& info) { return std::string(info.param.name); });

// The garden's income while the player is elsewhere is counted from the pots that it had when it was left.
TEST_F(CloudSaveTest, TheReplacedGardensPotsEarnNothingInTheLoadedGame) {
  PutInCloud(Sample());
  // Going to the events and back leaves the garden once, so that its pots are noted for income
  // earned elsewhere.
  Play(phone, R"(
    garden 160 "" "160 160 160"
    set logKey text False
    start
    tap eventsBtn
    until tappable backBtn
    wait 0.5
    tap backBtn
    until tappable eventsBtn)");
  GamesServiceController::instance->SignIn();
  Play(phone, "until CloudWindow\nwait 1\ntap loadFromCloudBtn");
  // The game goes to the background for a moment while the first scene loads, which takes seconds.
  ASSERT_TRUE(phone.WaitUntil([] { return Scenes::Get().activeName() == "Preload"; }));
  phone.Pause();
  phone.Step();
  phone.Resume();
  // One frame of two seconds stands in for a slow load; the usual step returns right after it, so
  // the rest plays at normal speed.
  phone.options().step = 2;
  phone.Step();
  phone.options().step = Engine::kFrame;
  phone.Until("shopBtn");
  // The loaded garden's 987.7M coins, and its own pots' 175.5M a second for the seconds of the load.
  Play(phone, "expect key totalSoftValue 0..2E+9");
}

TEST_F(CloudSaveTest, AutomaticSavesBeginAMinuteAfterLevelThree) {
  SetUpGarden(phone, {.level = 2});
  phone.Start();
  const Owner listener;
  int saves = 0;
  SaveManager::instance->OnSave.Connect(&listener, [&] { ++saves; });
  // Longer than a minute, but at level 2, so this time must not count towards the first save.
  phone.Wait(70);
  Saver::SetData("highestFlowerLevel", 3);
  // The waits add up: at 59 seconds after level three there is no save, at 61 there is one, at 89
  // still one, and at 91 a second. The first save thus comes after a minute and the next about 30
  // seconds later.
  for (const auto& [seconds, expected] : {std::pair{59, 0}, {2, 1}, {28, 1}, {2, 2}}) {
    phone.Wait(seconds);
    EXPECT_EQ(saves, expected);
  }
}

}  // namespace
}  // namespace pg
