/*
 * Checks that files are written by a separate thread, in the right order, and without ever leaving
 * a half-written file behind. The fixture hands the folder a hook that the writer calls before
 * each disk operation. The hook records the operation, can stop the writer at a chosen file until
 * the gate is opened, and can make the operation fail. Tests use this to pile up changes behind a
 * held writer, then compare what the folder reports with what a second folder finds on disk. The
 * hook runs on the writer's thread, so the state it shares with the test is guarded by the mutex.
 */
#include <gmock/gmock.h>

#include <future>
#include <mutex>
#include <thread>

#include "platform/test_platform.h"

namespace pg {
namespace {

/// A folder whose disk operations are seen, and may be held up or refused, from the writer's thread.
class DataFolderTest : public testing::Test {
 protected:
  // The gate is opened first, since destroying the folder waits for the writer and would hang
  // while it is held. The files are removed once nothing writes to them.
  ~DataFolderTest() override {
    Open();
    folder.reset();
    std::filesystem::remove_all(path);
  }

  // Destroys the previous folder, if any, and makes a new one on the same path. The hook captures
  // the fixture, which therefore has to outlive the folder.
  DataFolder& Folder(bool sync = false) {
    folder.emplace(path,
                   FileOptions{.sync = sync, .shouldFail = [this](FileOperation operation, std::string_view name) {
                                 return Ask(operation, name);
                               }});
    return *folder;
  }

  /// What the next start would find.
  std::optional<std::string> OnDisk(std::string_view name) const { return DataFolder(path).Read(name); }

  /// Holds the writer at its next operation on `name` until `Open`; `Held` waits until it is held there.
  void HoldAt(std::string name) {
    const std::lock_guard lock(mutex);
    heldName = std::move(name);
  }
  // A promise gives out its future once, so a test can hold the writer and wait for it a single
  // time.
  void Held() { reached.get_future().wait(); }
  void Open() {
    // The destructor calls Open again after a test has done so, and setting the promise twice
    // would throw.
    if (!std::exchange(isOpen, true)) gate.set_value();
  }

  // Names match by their beginning, so one with something appended counts as well.
  int Count(FileOperation operation, std::string_view name) {
    const std::lock_guard lock(mutex);
    return static_cast<int>(std::ranges::count_if(
        seen, [&](const Seen& s) { return s.operation == operation && s.name.starts_with(name); }));
  }

  struct Seen {
    FileOperation operation;
    std::string name;
    std::thread::id thread;
  };

  // Returns true to make the operation fail. A refused operation returns at once, even at the name
  // where the writer was to be held.
  bool Ask(FileOperation operation, std::string_view name) {
    // The future is copied under the lock but waited for after it is released. Otherwise the test
    // could not lock the mutex while the writer is held.
    std::shared_future<void> wait;
    {
      const std::lock_guard lock(mutex);
      seen.push_back({operation, std::string(name), std::this_thread::get_id()});
      if (!heldName.empty() && name.starts_with(heldName)) {
        // Clearing the name makes the hold happen once, so later operations on the same file pass.
        heldName.clear();
        wait = opened;
        reached.set_value();
      }
      if (refusing(operation, name)) return true;
    }
    if (wait.valid()) wait.wait();
    return false;
  }

  std::filesystem::path path = NewTemporaryFolder();
  std::mutex mutex;
  std::vector<Seen> seen;
  std::string heldName;
  std::function<bool(FileOperation, std::string_view)> refusing = [](FileOperation, std::string_view) { return false; };
  std::promise<void> gate;
  std::promise<void> reached;
  bool isOpen = false;
  // Initialised from the gate, which must be declared before it. The folder comes last, so it is
  // destroyed before anything its hook uses.
  std::shared_future<void> opened = gate.get_future().share();
  std::optional<DataFolder> folder;

  // The hook calls this function with the mutex locked, so it must not lock the mutex itself.
  void Refuse(std::function<bool(FileOperation, std::string_view)> refuse) {
    const std::lock_guard lock(mutex);
    refusing = std::move(refuse);
  }
};

TEST_F(DataFolderTest, WritesAndSyncsAwayFromTheCallerAndSyncsAtAPace) {
  {
    DataFolder& files = Folder(/*sync=*/true);
    for (int change = 0; change < 50; ++change) {
      files.Keep("record", std::to_string(change));
      files.Keep("store", std::to_string(change));
    }
    // Waits until everything handed over is written, so the disk can be read and no more
    // operations are recorded.
    folder.reset();
  }
  EXPECT_EQ(OnDisk("record"), "49");
  EXPECT_EQ(OnDisk("store"), "49");
  const std::lock_guard lock(mutex);
  for (const Seen& operation : seen) {
    EXPECT_NE(operation.thread, std::this_thread::get_id()) << static_cast<int>(operation.operation) << operation.name;
  }
  // One round as the first change is written, one as the folder goes; each syncs the two files.
  EXPECT_LE(std::ranges::count(seen, FileOperation::Sync, &Seen::operation), 4);
}

TEST_F(DataFolderTest, ReadsWhatIsHandedOverAndWritesOnlyTheLatestOfEachFile) {
  WriteFile(path / "gone", "old");
  DataFolder& files = Folder();
  HoldAt("other");
  files.Keep("other", "bytes");
  // From here the writer stands still inside "other", so the changes below cannot reach the disk
  // before Open.
  Held();
  for (const char* bytes : {"first", "second", "third"}) files.Keep("record", bytes);
  files.Remove("gone");
  // Reads answer from the changes handed over, although the disk still has the old state.
  EXPECT_EQ(files.Read("record"), "third");
  EXPECT_TRUE(files.Exists("record"));
  EXPECT_EQ(files.Read("gone"), std::nullopt);
  EXPECT_FALSE(files.Exists("gone"));
  EXPECT_EQ(OnDisk("gone"), "old");

  Open();
  EXPECT_TRUE(files.Flush());
  EXPECT_EQ(OnDisk("record"), "third");
  EXPECT_FALSE(std::filesystem::exists(path / "gone"));
  // The first two versions were replaced while they waited, so the file was created once, for
  // "third".
  EXPECT_EQ(Count(FileOperation::Create, "record"), 1);
}

TEST_F(DataFolderTest, AFileHoldsItsOldBytesOrItsNewOnesWhicheverOperationFails) {
  const FileOperation failing[] = {FileOperation::Create, FileOperation::Write, FileOperation::Rename};
  for (const FileOperation operation : failing) {
    DataFolder& files = Folder();
    files.Keep("record", "old");
    ASSERT_TRUE(files.Flush());
    // Captures the loop variable by reference, which holds because the refusal is replaced before
    // the round ends.
    Refuse([&](FileOperation asked, std::string_view) { return asked == operation; });
    files.Keep("record", "new");
    EXPECT_FALSE(files.Flush()) << static_cast<int>(operation);
    EXPECT_EQ(OnDisk("record"), "old") << static_cast<int>(operation);
    // The failed change is kept in memory: the folder goes on answering with it and can write it
    // later.
    EXPECT_EQ(files.Read("record"), "new");
    EXPECT_TRUE(files.HasHeldChanges());
    EXPECT_EQ(files.trouble(), std::strerror(EIO));

    Refuse([](FileOperation, std::string_view) { return false; });
    files.RetryHeldChanges();
    files.WaitForWriter();
    EXPECT_TRUE(files.Flush());
    EXPECT_EQ(OnDisk("record"), "new") << static_cast<int>(operation);
    EXPECT_EQ(files.trouble(), "");
    EXPECT_FALSE(files.HasHeldChanges());
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path), {}), 1) << "no temporary file is left";
}

TEST_F(DataFolderTest, TheStoreIsWrittenOnlyAfterTheRecordsHandedOverBeforeIt) {
  DataFolder& files = Folder();
  WriteFile(path / "store", "paid for nothing");
  // The writer is busy while the rest is handed over.
  HoldAt("other");
  files.Keep("other", "bytes");
  Held();
  // Handed over first, changed last: it must wait for the record that it tells of.
  files.Keep("store", "paid for nothing yet", {.last = true, .previous = "store.previous"});
  files.Keep("record", "flower");
  files.Keep("store", "paid for the flower", {.last = true, .previous = "store.previous"});
  // With the record refused, the store must keep its old bytes, or it would tell of a flower that
  // was never saved.
  Refuse([](FileOperation, std::string_view name) { return name.starts_with("record"); });
  Open();
  EXPECT_FALSE(files.Flush());
  EXPECT_EQ(OnDisk("store"), "paid for nothing");
  EXPECT_EQ(OnDisk("record"), std::nullopt);

  Refuse([](FileOperation, std::string_view) { return false; });
  // A flush tries the held changes again by itself.
  EXPECT_TRUE(files.Flush());
  EXPECT_EQ(OnDisk("record"), "flower");
  EXPECT_EQ(OnDisk("store"), "paid for the flower");
  // The previous copy is what the disk held before, not the middle version, which was replaced
  // before it was written.
  EXPECT_EQ(OnDisk("store.previous"), "paid for nothing");
  const std::lock_guard lock(mutex);
  const auto renamed = [&](std::string_view name) {
    return std::ranges::find_if(seen,
                                [&](const Seen& s) { return s.operation == FileOperation::Rename && s.name == name; });
  };
  // Compares positions in the list of operations, so the record has to be renamed into place
  // first.
  EXPECT_LT(renamed("record"), renamed("store"));
}

TEST_F(DataFolderTest, AFlushWaitsForTheWriter) {
  DataFolder& files = Folder();
  HoldAt("record");
  files.Keep("record", "bytes");
  Held();
  auto flushed = std::async(std::launch::async, [&] { return files.Flush(); });
  // A timeout is the expected result: the flush must still be blocked behind the held writer.
  EXPECT_EQ(flushed.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  EXPECT_EQ(OnDisk("record"), std::nullopt);
  // Has to come before the future leaves scope, because the destructor of a future from std::async
  // waits for its task.
  Open();
  EXPECT_TRUE(flushed.get());
  EXPECT_EQ(OnDisk("record"), "bytes");
}

}  // namespace
}  // namespace pg
