/*
 * Checks what the player meets around the game: signing in and cloud saves, reminders that fall
 * due in the background, and the windows for rating, a lost connection and news. The tests change
 * what the outside services do through the fixture's options, restart the game with Start where
 * something must be remembered, and look at the callbacks, stored keys and windows that follow.
 */
#include "core/startup/internet_connection_controller.h"
#include "services/games_service_controller.h"
#include "services/notification_controller.h"
#include "services/rate_us.h"
#include "services/services_fixture.h"

namespace pg {
namespace {

using testing::ElementsAre;
using Status = SavedGameRequestStatus;
using SignIn = ServicesFixture;
using Reminders = ServicesFixture;
using Notices = ServicesFixture;

GamesServiceController& games() { return *GamesServiceController::instance; }

TEST_F(SignIn, RefusalIsRememberedButSigningOutIsNot) {
  std::vector<bool> announced;
  Owner listener;
  // Connected before the first start, so the list covers the announcements of all three launches.
  GamesServiceController::successfulSignIn.Connect(&listener, [&](bool in) { announced.push_back(in); });
  outside.signIn.failing = true;
  Start();
  Run("expect key logKey False");
  outside.signIn.failing = false;
  // Signing in would succeed now, but the stored False keeps this start from trying.
  Start();
  EXPECT_FALSE(games().CheckIfUserLogged());

  games().SignIn();
  // Asking again while the first request is under way must not lead to a second announcement.
  games().SignIn();
  Run("wait 0.1\n expect key logKey True");
  EXPECT_TRUE(games().isLoadedImage && games().icon);
  games().SignOut();
  Start();
  EXPECT_TRUE(games().CheckIfUserLogged());
  // The refusal gives false, the second start nothing, the two requests one true, signing out
  // false, and the last start true again.
  EXPECT_THAT(announced, ElementsAre(false, true, false, true));
}

TEST_F(SignIn, SavedGameIsAFileOfTheCloudFolderAndReportsWhatGoesWrong) {
  Start();
  games().cloudSaveName = "sample";
  Owner owner;
  std::vector<std::pair<Status, std::string>> results;
  // Opens the record and reads it only if the opening succeeded, so one call adds at most one
  // result. The wait lets the answers arrive.
  const auto read = [&] {
    games().OpenCloudSave(&owner, [&](Status opened, const SavedGameMetadata& game) {
      if (opened != Status::Success) return results.push_back({opened, "not opened"});
      games().ReadCloudSave(&owner, game, [&](Status status, const std::string& bytes) {
        results.push_back({status, bytes});
      });
    });
    session.Wait(0.1);
  };
  // The length is given because the text holds a zero byte, at which a plain literal would be cut
  // to "a".
  const std::string bytes("a\0b", 3);
  read();
  games().CommitCloudSave(&owner, {"sample"}, bytes,
                          [](Status status, const auto&) { EXPECT_EQ(status, Status::Success); });
  read();
  outside.savedGames.failing = true;
  read();
  // The read after signing out adds nothing, which is why four reads leave three results. The
  // first of them finds no record yet and still succeeds, with empty bytes.
  games().SignOut();
  read();
  EXPECT_THAT(results, ElementsAre(std::pair{Status::Success, ""}, std::pair{Status::Success, bytes},
                                   std::pair{Status::InternalError, "not opened"}));
  EXPECT_EQ(Platform::Get().cloudFolder().Read("sample"), bytes);

  games().cloudSaveName = "  ";
  int flags = 0;
  games().OpenCloudSave(&owner, {}, [&](GamesServiceError error) { flags = static_cast<int>(error); });
  // Errors are combined as flags, so one refused call can report two of them together.
  EXPECT_EQ(flags, 2 + 8);
}

// A cloud folder on a slow disk or across a network must not hold a frame back, nor must the journal; each answer
// still tells what the disk did.
TEST_F(SignIn, TheCloudRecordAndTheJournalAreWrittenAwayFromTheGameAndAnsweredLater) {
  struct Seen {
    FileOperation operation;
    std::string name;
    std::thread::id thread;
  };
  std::mutex mutex;
  std::vector<Seen> seen;
  bool refuse = false;
  session.options().platform.files.shouldFail = [&](FileOperation operation, std::string_view name) {
    // Reads are let through unrecorded. The record is matched by the beginning of its name, the
    // journal by its whole name.
    if (operation == FileOperation::Read || !(name.starts_with("sample") || name == "analytics.jsonl")) return false;
    const std::lock_guard lock(mutex);
    seen.push_back({operation, std::string(name), std::this_thread::get_id()});
    // Refusing the rename alone lets the new bytes be written but not put in place, so the answer
    // is an error and the record still reads "taken".
    return refuse && operation == FileOperation::Rename;
  };
  Start();
  games().cloudSaveName = "sample";
  Owner owner;
  for (const bool refused : {false, true}) {
    refuse = refused;
    std::vector<Status> answers;
    games().CommitCloudSave(&owner, {"sample"}, refused ? "refused" : "taken",
                            [&](Status status, const auto&) { answers.push_back(status); });
    OutsideServices::Get().analytics->LogEvent("committed", {});
    session.Wait(0.1);
    EXPECT_THAT(answers, ElementsAre(refused ? Status::InternalError : Status::Success)) << refused;
    EXPECT_EQ(Platform::Get().cloudFolder().Read("sample"), "taken") << refused;
  }
  const std::lock_guard lock(mutex);
  // Without this the thread check below would pass on an empty list.
  for (const char* name : {"sample", "analytics.jsonl"}) {
    EXPECT_TRUE(std::ranges::any_of(seen, [&](const Seen& each) { return each.name.starts_with(name); })) << name;
  }
  for (const Seen& each : seen) {
    EXPECT_NE(each.thread, std::this_thread::get_id()) << static_cast<int>(each.operation) << " " << each.name;
  }
}

TEST_F(Reminders, ThreeFallDueInTheBackgroundUnlessThePlayerComesBack) {
  std::vector<std::string> shown;
  outside.showNotification = [&](const Notification& each) { shown.push_back(each.channelId + " " + each.text); };
  Start();
  session.Pause();
  // Coming back after 119 minutes cancels the reminders, the 72 hours in front bring none, and the
  // next pause counts from its own beginning.
  Run("clock +119m\n wait 1\n resume\n clock +72h\n pause\n wait 1\n resume");
  EXPECT_THAT(shown, testing::IsEmpty());

  session.Pause();
  // The passes add up to 2:01, 23:01, 24:01, 47:01 and 48:01 hours, so the reminders fall due at
  // two, 24 and 48 hours.
  for (const auto& [pass, count] : {std::pair{"+121m", 1u}, {"+21h", 1u}, {"+1h", 2u}, {"+23h", 2u}, {"+1h", 3u}}) {
    Run(fmt::format("clock {}\n wait 1", pass));
    EXPECT_EQ(shown.size(), count);
  }
  const std::string comeBack = "remember_channel_id " + Localized("remember_notification");
  EXPECT_THAT(shown, ElementsAre("offline_channel_id " + Localized("offline_notification"), comeBack, comeBack));
}

TEST_F(Notices, RateUsComesAtItsLevelsUntilItIsAnsweredOnline) {
  Start();
  const auto comesAt = [&](int level) {
    RateUsSystem::instance->SpawnRateUsWindow(level);
    session.Wait(1);
    return session.Find("RateUsWindow") != nullptr;
  };
  for (const int level : {5, 10, 20, 160}) EXPECT_FALSE(comesAt(level)) << level;
  ASSERT_TRUE(comesAt(15));
  // Offline, the button closes the window without counting as an answer, so level 155 brings it
  // back.
  Run("network off\n tap RateUsWindow/okBtn\n expect no RateUsWindow\n back\n network on");
  ASSERT_TRUE(comesAt(155));
  // The space at the start of the key is part of its name.
  Run("tap RateUsWindow/okBtn\n expect key \" reteGameKey\" 1");
  EXPECT_FALSE(comesAt(25));
  // One link in total: the offline tap opened none.
  EXPECT_EQ(session.openedLinks().size(), 1u);
}

TEST_F(Notices, OneNoConnectionWindowIsOpenAtATime) {
  Start();
  Run("network off");
  // Two checks in a row must leave one window, so closing it once, by button or by back key,
  // leaves none.
  for (const char* close : {"tap NoInternetConnectionWindow/okBtn", "back"}) {
    EXPECT_FALSE(InternetConnectionController::CheckInternetConnectionAndSpawnWindow());
    EXPECT_FALSE(InternetConnectionController::CheckInternetConnectionAndSpawnWindow());
    EXPECT_TRUE(UIManagerSystem::instance->CheckIfAnyOfWindowIsActive());
    Run(fmt::format("wait 1\n {}\n expect no NoInternetConnectionWindow", close));
  }
}

TEST_F(Notices, WhatsNewShowsOnceAfterAnUpdateAndNotOnAFreshInstall) {
  Start();
  // An older stored version makes the next start look like the first after an update. The start
  // after that shows nothing, since the version has been noted by then.
  Run("expect no NewsWindow\n set gameVersion text 0.9");
  Start();
  Run("wait 1\n tap NewsWindow/closeBtn\n expect no NewsWindow");
  Start();
  Run("expect no NewsWindow");
}

}  // namespace
}  // namespace pg
