/*
 * Exercises the preference store on a real folder, with a simulated clock and file operations that
 * can be made to fail. A test changes values through Store(), lets EndFrame or Flush hand them to
 * the writer, and compares them with OnDisk(), which reads the same folder through a second store.
 * A restart replaces the platform, so nothing obtained by reference from Store() may be used after
 * it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/test_platform.h"

namespace pg {
namespace {

class PreferencesTest : public PlatformFixture {
 protected:
  Preferences& Store() { return platform->preferences(); }

  /// What the next start would find if the game died once the writer had written what it was handed.
  Preferences::Values OnDisk() {
    // Without the wait the check could read the state before the last write. The second DataFolder
    // is built without the fixture's failure hook, so reading does not use up
    // operationsUntilFailure.
    platform->dataFolder().WaitForWriter();
    DataFolder files(folder);
    return Preferences(files).values();
  }
};

TEST_F(PreferencesTest, KeepsEveryTypeAndOddTextAcrossARestart) {
  Store().SetInt(" blank\tand tab", -7);
  Store().SetFloat("float", 0.1f);
  // A real line feed, a backslash followed by n, and a byte that is not valid UTF-8 must stay
  // distinct in the stored form.
  Store().SetString("text", "line\nfeed \\n \xff");
  Store().SetString("empty", "");
  Store().SetInt("gone", 1);
  Store().DeleteKey("gone");
  // This has to be a copy, which plain auto makes, because Restart() destroys the store it came
  // from.
  const auto before = Store().values();
  Restart();
  EXPECT_EQ(Store().values(), before);
  EXPECT_EQ(before.size(), 4u);
  EXPECT_EQ(Store().GetInt("text", 5), 5);
}

TEST_F(PreferencesTest, AChangeThatMayWaitIsWrittenWithinASecondWhateverTheWallClockDoes) {
  for (int frame = 0; frame < 60; ++frame) {
    const Preferences::MayWait steady(Store());
    Store().SetInt("coins", frame);
    // The wall clock jumps two days ahead once and an hour back in the other frames, while only a
    // sixtieth of a second really passes. Neither jump may hasten or hold up the write.
    clock->Shift(TimeSpan::FromHours(frame == 5 ? 48 : -1));
    clock->Advance(1 / 60.0);
    platform->EndFrame();
    // By now 31 frames have passed, about 0.52 s, so the change must still be waiting. Setting the
    // key again in each frame must not start the wait anew.
    if (frame == 30) {
      EXPECT_TRUE(OnDisk().empty());
    }
  }
  EXPECT_TRUE(OnDisk().contains("coins"));
}

TEST_F(PreferencesTest, AnyOtherChangeIsWrittenAtTheEndOfItsFrame) {
  const std::function<void()> changes[] = {
      [this] { Store().SetInt("crystals", 30); },
      [this] { Store().SetString("day", "Monday"); },
      [this] { Store().DeleteKey("crystals"); },
      [this] {
        // The change that may wait comes second here and must not make the urgent one before it
        // wait as well.
        Store().SetFloat("booster", 1.5f);
        const Preferences::MayWait steady(Store());
        Store().SetInt("coins", 7);
      },
  };
  for (const auto& change : changes) {
    {
      const Preferences::MayWait steady(Store());
      Store().SetInt("coins", 5);
    }
    clock->Advance(1 / 60.0);
    platform->EndFrame();
    change();
    clock->Advance(1 / 60.0);
    platform->EndFrame();
    EXPECT_EQ(OnDisk(), Store().values());
  }
}

TEST_F(PreferencesTest, IsWrittenInTheSameFrameAsARecordFile) {
  platform->dataFolder().Write("record", "bytes");
  Store().SetInt("level", 2);
  platform->EndFrame();
  EXPECT_EQ(OnDisk(), Store().values());
}

TEST_F(PreferencesTest, AnyDamagedByteFallsBackToThePreviousCopy) {
  Store().SetInt("level", 1);
  platform->Flush();
  const auto previous = Store().values();
  Store().SetInt("level", 2);
  platform->Flush();

  const auto path = folder / Preferences::kFileName;
  const std::string sound = ReadFile(path);
  for (size_t i = 0; i < sound.size(); ++i) {
    std::string damaged = sound;
    damaged[i] ^= 1;
    // Each position gives two files: one with a single bit flipped there, and one cut off just
    // before it, which for i = 0 is empty.
    for (const std::string& bytes : {damaged, sound.substr(0, i)}) {
      WriteFile(path, bytes);
      EXPECT_EQ(OnDisk(), previous) << i;
    }
  }

  // The damaged file must not take the good copy's place, not even when the next write fails.
  Restart();
  // Set only after Restart(), so that the operations of the start itself are not counted and the
  // second one of the flush fails.
  operationsUntilFailure = 2;
  platform->Flush();
  EXPECT_EQ(OnDisk(), previous);
}

TEST_F(PreferencesTest, ADamagedCopyIsKeptAsideBeforeAnythingCanReplaceIt) {
  Store().SetInt("level", 1);
  platform->Flush();
  Store().SetInt("level", 2);
  platform->Flush();
  const auto unread = [this](const char* name, std::string_view copy = "") {
    return ReadFile(folder / fmt::format("{}.unread{}", name, copy));
  };

  // The platform is closed before the bytes are planted, since Restart() would otherwise end it
  // afterwards, and anything it saved then could replace them.
  platform.reset();
  WriteFile(folder / Preferences::kFileName, "damaged");
  Restart();
  EXPECT_EQ(Store().GetInt("level"), 1);
  EXPECT_EQ(unread(Preferences::kFileName), "damaged");

  platform.reset();
  WriteFile(folder / Preferences::kFileName, "damaged again");
  WriteFile(folder / Preferences::kPreviousFileName, "damaged too");
  Restart();
  EXPECT_TRUE(Store().values().empty());
  // Two flushes replace both the current and the previous file, so the damaged bytes can survive
  // only in the copies set aside.
  for (int level = 3; level <= 4; ++level) {
    Store().SetInt("level", level);
    platform->Flush();
  }
  // Each copy set aside may be the only one left of some progress.
  EXPECT_EQ(unread(Preferences::kFileName), "damaged");
  EXPECT_EQ(unread(Preferences::kFileName, ".2"), "damaged again");
  EXPECT_EQ(unread(Preferences::kPreviousFileName), "damaged too");

  platform.reset();
  WriteFile(folder / Preferences::kFileName, "damaged a third time");
  Restart();
  EXPECT_EQ(unread(Preferences::kFileName, ".3"), "damaged a third time");
  EXPECT_EQ(unread(Preferences::kFileName, ".2"), "damaged again");
}

TEST_F(PreferencesTest, AStoreTooLargeToReadIsNamedWithTheLimit) {
  platform.reset();
  WriteFile(folder / Preferences::kFileName, std::string(20 << 20, 'x'));
  EXPECT_THAT([this] { Restart(); },
              testing::ThrowsMessage<std::runtime_error>(
                  testing::AllOf(testing::HasSubstr("preferences: it holds 20.0 MB"), testing::HasSubstr("16 MB"))));
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldValuesAndIsTriedAgain) {
  // Round N makes the Nth file operation fail, so the loop walks through each step of saving. It
  // ends when a round has fewer than N operations, which leaves the counter above zero.
  for (int failing = 1; operationsUntilFailure <= 0; ++failing) {
    const auto old = OnDisk();
    Store().SetInt("level", failing);
    operationsUntilFailure = failing;
    platform->Flush();
    EXPECT_TRUE(OnDisk() == old || OnDisk() == Store().values()) << failing;
    platform->Flush();
    EXPECT_EQ(OnDisk(), Store().values()) << failing;
  }
}

TEST_F(PreferencesTest, RefusesAFolderThatIsTakenOrUnusable) {
  EXPECT_THROW(Platform({.dataFolder = folder}), std::runtime_error);
  WriteFile(folder / "file", "");
  EXPECT_THROW(Platform({.dataFolder = folder / "file" / "data"}), std::runtime_error);

  // Either folder so deep that the paths of its files, or a name on the way, would be refused by the system: each
  // file would fail alone, and the saved game would pass for a damaged one.
  constexpr std::size_t kDeep = 4080;
  std::filesystem::path deep = folder / "deep";
  while (deep.native().size() + 201 < kDeep) deep /= std::string(200, 'd');
  // The separator takes one byte, hence the -1: the path ends up exactly kDeep bytes long, with no
  // single name above 200, so only the total length can be at fault.
  deep /= std::string(kDeep - deep.native().size() - 1, 'd');
  const std::filesystem::path longName = folder / "long" / std::string(256, 'n'), data = folder / "data";
  const PlatformOptions unusable[] = {{.dataFolder = deep},
                                      {.dataFolder = data, .cloudFolder = deep},
                                      {.dataFolder = longName},
                                      {.dataFolder = data, .cloudFolder = longName}};
  for (const PlatformOptions& options : unusable) {
    EXPECT_THAT([&] { Platform{options}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("longer than the system allows")))
        << options.dataFolder << " " << options.cloudFolder;
  }
  // The refusal must come before any folder is made, even the usable "data" that was paired with a
  // bad cloud folder.
  for (const char* made : {"deep", "long", "data"}) EXPECT_FALSE(std::filesystem::exists(folder / made)) << made;
  EXPECT_EQ(&Platform::Get(), &*platform);
}

TEST_F(PreferencesTest, ACloudFolderThatCannotBeUsedIsSaidAtStart) {
  WriteFile(folder / "file", "");
  EXPECT_THAT([this] { Platform({.dataFolder = folder / "data", .cloudFolder = folder / "file"}); },
              testing::ThrowsMessage<std::runtime_error>(
                  testing::HasSubstr("cannot use the cloud folder " + (folder / "file").string())));
  EXPECT_EQ(&Platform::Get(), &*platform);
}

}  // namespace
}  // namespace pg
