/*
 * Damages record files on disk and checks what the load functions make of them. A file that cannot
 * be read is set aside under an .unread name, its backup is loaded instead, and the replacement is
 * written to the file's place at once. Without a usable backup the result is empty. Saves go
 * through a writer that may still be busy when the call returns, so damage is done only after
 * waiting for it.
 */
#include "core/save_load_manager.h"

#include "core/records/record_format.h"
#include "engine/log.h"
#include "platform/test_platform.h"

namespace pg {
namespace {

using namespace SaveLoadManager;

class SaveLoadManagerTest : public PlatformFixture {
 protected:
  /// Damages a file as the disk would, after the writer has written what it was handed.
  void Damage(const std::filesystem::path& file, std::string_view bytes) {
    platform->dataFolder().WaitForWriter();
    WriteFile(file, bytes);
  }

  // Boards made here differ only in the first flowerbed's level, so comparing them tells which
  // save was read. The current sample has to decode for this to work.
  static FlowerStorageSaver Board(int firstLevel) {
    auto board = *RecordFormat<FlowerStorageSaver>::Decode(ReadFile(SampleRecords() / "current" / "flwst.sv"));
    board.flowerbedsFlowerLevel[0] = firstLevel;
    return board;
  }

  /// Each record file with its backup, and whether it loads something but the empty record, which it does only when
  /// the file or its backup was read.
  inline static const std::tuple<const char*, const char*, std::function<bool()>> kRecordFiles[] = {
      {"flwst.sv", ".bfn", [] { return LoadFlowerStorageData().has_value(); }},
      {"flwprc.sv", ".flpbn", [] { return LoadFlowerPriceData().has_value(); }},
      {"flwque.sv", ".fqbn", [] { return !LoadFlowerQueueData().empty(); }},
      {"chvmntn.sv", ".achbn", [] { return !LoadAchievementDictionary("chvmntn.sv").empty(); }},
      {"dlvprg.sv", ".dlvmbn", [] { return LoadDeliveryProgressData().has_value(); }},
      {"frtprgs", ".frbn", [] { return LoadFruitProgress().has_value(); }},
      {"cctprgrs.sv", ".ccbn", [] { return LoadCactusProgress().has_value(); }},
      {"mshrm.sv", ".mshrm", [] { return LoadMushroomProgress().has_value(); }},
      {"vgtb.sv", ".vgtbl", [] { return LoadVegetableProgress().has_value(); }},
  };
};

TEST_F(SaveLoadManagerTest, AnUnreadableFileFallsBackToItsBackupAndThenToNothing) {
  auto uneven = Board(1);
  uneven.isBoxes.pop_back();
  const auto encode = RecordFormat<FlowerStorageSaver>::Encode;
  // The first entry is cut short and the last is another record's file. The four between are
  // encoded whole but hold contents that loading refuses: nothing at all, a level of 161 or -1, or
  // an isBoxes list that is one entry short.
  const std::string unreadable[] = {encode(Board(1)).substr(0, 100),
                                    encode({}),
                                    encode(Board(161)),
                                    encode(Board(-1)),
                                    encode(uneven),
                                    ReadFile(SampleRecords() / "current" / "mshrm.sv")};
  for (const std::string& bytes : unreadable) {
    Damage(folder / "flwst.sv", bytes);
    SaveFlowerStorageDataBackup(Board(7));
    const LogCapture log;
    EXPECT_EQ(LoadFlowerStorageData(), Board(7));
    EXPECT_EQ(log.Count("LoadBackUp"), 1);
    // Damaged again because the load above has put the backup's board in its place.
    Damage(folder / "flwst.sv", bytes);
    Damage(folder / ".bfn", bytes);
    EXPECT_FALSE(LoadFlowerStorageData());
  }
}

TEST_F(SaveLoadManagerTest, EachRecordFallsBackToItsOwnBackup) {
  for (const auto& [file, backup, loads] : kRecordFiles) {
    Damage(folder / file, "damaged");
    EXPECT_FALSE(loads()) << file;
    // A failed load can leave an empty collection in the file's place, so the damage is repeated.
    // The copy below throws if its target exists, so the failed load must not have created a
    // backup.
    Damage(folder / file, "damaged");
    std::filesystem::copy(SampleRecords() / "current" / file, folder / backup);
    EXPECT_TRUE(loads()) << file;
  }
}

TEST_F(SaveLoadManagerTest, ADamagedFileIsWrittenAgainAtOnceFromWhatTookItsPlace) {
  for (const auto& [file, backup, loads] : kRecordFiles) {
    const std::string sample = ReadFile(SampleRecords() / "current" / file);
    Damage(folder / file, "damaged");
    Damage(folder / backup, sample);
    EXPECT_TRUE(loads()) << file;
    EXPECT_EQ(ReadFile(folder / (std::string(file) + ".unread")), "damaged") << file;
    // With the backup damaged too, this load can succeed only from the file that the first load
    // wrote anew.
    Damage(folder / backup, "damaged too");
    EXPECT_TRUE(loads()) << file << " lost both copies";
  }

  // Without a backup the empty collection takes the file's place.
  const std::pair<const char*, std::function<void()>> collections[] = {
      {"dlqst.sv", [] { LoadDailyQuestDictionary(); }},
      {"rwdspn.sv", [] { LoadRewardSpinList(); }},
      {"flwque.sv", [] { LoadFlowerQueueData(); }},
      {"chvmntn.sv", [] { LoadAchievementDictionary("chvmntn.sv"); }},
  };
  std::filesystem::remove(folder / ".fqbn");
  std::filesystem::remove(folder / ".achbn");
  for (const auto& [file, load] : collections) {
    Damage(folder / file, "damaged");
    const LogCapture log;
    load();
    // The second load reads the empty collection that the first one stored, so the error is logged
    // once, not twice.
    load();
    EXPECT_EQ(log.Count(std::string(file) + " error"), 1) << file;
    EXPECT_EQ(ReadFile(folder / (std::string(file) + ".unread")), "damaged") << file;
  }
}

TEST_F(SaveLoadManagerTest, AFailedSaveLeavesTheOldRecord) {
  int failures = 0;
  // Round n lets the n-th operation of the second save fail. The loop ends when a round leaves the
  // counter above zero, which means that there were fewer operations than that.
  for (int failing = 1; operationsUntilFailure <= 0; ++failing) {
    // Puts a whole Board(1) on disk and supersedes the Board(2) that a refused write still holds.
    SaveFlowerStorageData(Board(1));
    platform->Flush();
    operationsUntilFailure = failing;
    SaveFlowerStorageData(Board(2));
    // Once: a flush would try a refused write again.
    platform->dataFolder().WaitForWriter();
    const bool saved = !platform->dataFolder().HasHeldChanges();
    failures += !saved;
    EXPECT_EQ(RecordFormat<FlowerStorageSaver>::Decode(ReadFile(folder / "flwst.sv")), Board(saved ? 2 : 1));
  }
  // Creating, writing and renaming the temporary file; the sync comes later.
  EXPECT_EQ(failures, 3);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2) << "the record and the lock only";

  EXPECT_FALSE(SaveFlowerStorageData(Board(161)));
  EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(SaveLoadManagerTest, ADeletedFileStaysDeletedThoughItsBackupRemains) {
  SaveFlowerQueue({1, 2});
  SaveFlowerQueueBackup({3});
  EXPECT_TRUE(DeleteExistingFiles());
  // The fallback is for an unreadable file; a missing one reads as empty, or deleted progress
  // would return from the backup.
  EXPECT_TRUE(LoadFlowerQueueData().empty());
  EXPECT_EQ(LoadQueueBackup(), std::vector{3});
}

}  // namespace
}  // namespace pg
