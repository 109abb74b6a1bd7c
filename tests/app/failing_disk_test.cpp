/*
 * Plays scripted sessions while chosen file operations fail, and checks what the disk holds and
 * what the player is told. A hook in the platform's options decides for each operation whether it
 * fails, and tests swap that decision in mid-game. To see what a crash would have left behind,
 * they copy the save folder and start a second session on the copy.
 */
#include <gmock/gmock.h>

#include "pacing/garden_bot.h"
#include "platform/test_platform.h"
#include "playtest/garden_setup.h"
#include "playtest/script.h"

namespace pg {
namespace {

namespace fs = std::filesystem;

// Starts each test from a saved garden with two flowers of level 12 side by side, so that one drag
// merges them into a 13 and gives the game something new to save.
class FailingDiskTest : public testing::Test {
 protected:
  FailingDiskTest() {
    // Looks `fails` up on every operation, so a test can change it while the session runs. While
    // it is empty nothing fails, which lets the garden below be written.
    session.options().platform.files.shouldFail = [this](FileOperation operation, std::string_view name) {
      return fails && fails(operation, name);
    };
    SetUpGarden(session, {.level = 12, .crystals = 77, .beds = {12, 12}, .pots = {11}});
  }

  static void ExpectOnStart(const fs::path& snapshot, std::string_view lines) {
    Session next({.platform = {.dataFolder = snapshot}});
    next.Start();
    Play(next, lines);
  }

  // Waits for pending writes, so that the copy does not catch one halfway. Without the recursive
  // option, fs::copy takes only the files directly in the folder, so an earlier snapshot is not
  // copied into a later one.
  fs::path Snapshot(const char* name) const {
    Platform::Get().WaitForWriters();
    fs::copy(folder, folder / name);
    return folder / name;
  }

  // Declared before the session and so destroyed after it, because the hook may read it for as
  // long as the session lives.
  std::function<bool(FileOperation, std::string_view)> fails;
  Session session;
  const fs::path folder = session.options().platform.dataFolder;
};

class FailingWriteTest : public FailingDiskTest, public testing::WithParamInterface<FileOperation> {};

TEST_P(FailingWriteTest, TheGameGoesOnTheOldSaveStaysWholeAndSavingRecovers) {
  Play(session, "start\nwait 1");
  fails = [](FileOperation operation, std::string_view) { return operation == GetParam(); };
  Play(session, "drag beds/0 beds/1\nwait 3\nexpect key highestFlowerLevel 13");
  // Taken while the operation still fails, so it holds what a crash at this point would leave: the
  // old 12, although the running game is already at 13.
  const fs::path during = Snapshot("during");
  fails = nullptr;
  session.Wait(1);
  // Taken before the quit, so the 13 in it comes from saving that recovered during play and not
  // from a last save on the way out.
  const fs::path after = Snapshot("after");
  session.Quit();

  ExpectOnStart(during, "expect text beds/1 12\nexpect key highestFlowerLevel 12\nexpect key totalHardValue 77");
  ExpectOnStart(after, "expect text beds/1 13\nexpect key highestFlowerLevel 13");
}

// These are the steps of writing a save; failing reads have tests of their own below.
INSTANTIATE_TEST_SUITE_P(, FailingWriteTest,
                         testing::Values(FileOperation::Create, FileOperation::Write, FileOperation::Rename));

TEST(DyingGameTest, TheTutorialCanBeFinishedWhicheverWriteWasTheLast) {
  constexpr double kLongestTutorial = 120;
  // Each round lets one more rename through and fails the rest. If a run attempts 5, the rounds
  // let 0, 1, 2, 3 and 4 through, and then 5 > 5 ends the loop. Starting `writes` at 1 gets the
  // first round going.
  for (int last = 0, writes = 1; writes > last; ++last) {
    Session session({.step = 0.25f});
    writes = 0;
    auto& shouldFail = session.options().platform.files.shouldFail;
    shouldFail = [&](FileOperation operation, std::string_view) {
      // Only renames are counted, because the operation is compared first. A rename that fails
      // leaves the new file out of its place, as if the game had died just before.
      return operation == FileOperation::Rename && ++writes > last;
    };
    session.Start();
    GardenBot(session).PlayToLevel(3, /*seconds=*/4);
    shouldFail = nullptr;
    session.Restart();
    ASSERT_TRUE(GardenBot(session).PlayToLevel(3, kLongestTutorial)) << last << " writes\n" << session.See();
  }
}

TEST_F(FailingDiskTest, AReadThatFailsForAMomentIsTriedAgain) {
  std::map<std::string, int> attempts;
  fails = [&](FileOperation operation, std::string_view name) {
    // Counts by file name: the first read of each file fails and its second succeeds.
    return operation == FileOperation::Read && ++attempts[std::string(name)] == 1;
  };
  Play(session, "start\nexpect text beds/1 12\nexpect key totalHardValue 77\nquit");
}

// Covers two degrees of damage. If no file can be read, the start itself throws; if only the board
// cannot, the game starts with its crystals and the old board is kept, byte for byte, under
// another name.
TEST_F(FailingDiskTest, NoNewGardenReplacesOneThatCannotBeRead) {
  fails = [](FileOperation operation, std::string_view) { return operation == FileOperation::Read; };
  EXPECT_THROW(session.Start(), std::runtime_error);

  const std::string board = ReadFile(folder / "flwst.sv");
  fails = [](FileOperation operation, std::string_view name) {
    return operation == FileOperation::Read && name == "flwst.sv";
  };
  Play(session, "start\nexpect key totalHardValue 77\nquit");
  EXPECT_EQ(ReadFile(folder / "flwst.sv.unread"), board);
}

TEST_F(FailingDiskTest, ThePlayerIsToldWhileNothingIsSavedAndTheQuitSaysSo) {
  Play(session, "start\nwait 1\nexpect no SaveTroubleNotice/panel");
  fails = [](FileOperation operation, std::string_view) { return operation == FileOperation::Create; };
  Play(session, R"(drag beds/0 beds/1
    wait 2
    expect text SaveTroubleNotice/panel/text "Your progress is not being saved: Input/output error")");
  fails = nullptr;
  Play(session, "wait 2\nexpect no SaveTroubleNotice/panel");

  // Fails again after the recovery, so that the quit itself has unsaved progress to report.
  fails = [](FileOperation operation, std::string_view) { return operation == FileOperation::Create; };
  Play(session, "wait 2\nquit");
  // Stops the test here if there is no message, since the next line dereferences it.
  ASSERT_TRUE(session.unsavedQuit());
  EXPECT_THAT(*session.unsavedQuit(), testing::HasSubstr("could not be saved in " + folder.string()));
}

// Does without the fixture, which would write a garden first; here not even the first save
// succeeds.
TEST(FullDiskTest, ANewGameThatCannotBeSavedIsTold) {
  Session session;
  session.options().platform.files.shouldFail = [](FileOperation operation, std::string_view) {
    return operation == FileOperation::Write;
  };
  Play(session, "start\nwait 2\nexpect SaveTroubleNotice/panel");
}

TEST_F(FailingDiskTest, AFolderRemovedWhilePlayingIsMadeAgainAndTheQuitSavesTheStore) {
  Play(session, "start\nwait 1");
  fs::remove_all(folder);
  Play(session, "drag beds/0 beds/1\nwait 2\nexpect no SaveTroubleNotice/panel\nquit");
  EXPECT_FALSE(session.unsavedQuit());
  // The crystals did not change after the folder was removed, so finding 77 shows that the whole
  // store was written again and not just the latest changes.
  ExpectOnStart(folder, "expect key highestFlowerLevel 13\nexpect key totalHardValue 77\nexpect text beds/1 13");
}

}  // namespace
}  // namespace pg
