#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace pg {

enum class FileOperation { Read, Create, Write, Sync, Rename, Remove };

struct FileOptions {
  /// Off, nothing is synced to the disk; for bots and tests.
  bool sync = true;
  /// Asked before each operation; true makes it fail as a bad disk would (a write stops half-way).
  std::function<bool(FileOperation, std::string_view name)> shouldFail;
};

/// How the data folder's writer replaces a file that is handed to it.
struct KeepOptions {
  /// A file that tells what the others hold: written only once the changes handed over before it are on disk.
  bool last = false;
  /// When not empty, the present file is first renamed to this name, so that a kill between the two leaves a copy.
  std::string previous;
};

/// A folder of small files that are read and replaced whole. Failures are logged and returned, never thrown.
///
/// What the game keeps is handed to a writer of the folder's own, a thread, so that a frame never waits for the disk.
/// The writer replaces each file by a temporary one renamed over it, which a kill cannot leave half written, and syncs
/// what it wrote at a slower pace: a sync guards against a power cut alone, and costs a slow disk a frame or more.
class DataFolder {
 public:
  /// Added to the name of a file that the disk would not give up, before a new one takes its place.
  static constexpr auto kUnreadSuffix = ".unread";

  /// Creates the folder when it is missing, and clears away what a killed game left half written.
  explicit DataFolder(std::filesystem::path path, FileOptions options = {});
  /// Writes what was handed over, and syncs it.
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // The folder reads as if what was handed over had been written.
  bool Exists(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;
  /// The file is there, but the last `Read` of it failed.
  bool CouldNotRead(std::string_view name) const;
  /// Why the last `Read` of the file failed, for the player; empty when it did not.
  std::string ReadTrouble(std::string_view name) const;
  /// Writes at once, on the calling thread, for a file that is never handed to the writer and whose caller must know
  /// the outcome; the writer syncs it at its pace. Whatever happens meanwhile, the file afterwards holds either its old
  /// bytes or the new ones.
  bool Write(std::string_view name, std::string_view bytes);
  /// Moves a damaged file out of the way, to NAME.unread, or NAME.unread.2 and so on when that is taken; nothing
  /// happens to a missing one.
  bool SetAside(std::string_view name);

  // Handed to the writer, which makes the changes in the order given, the latest bytes of each file only. Should the
  // disk refuse one, the change is held, and `RetryHeldChanges` or any later change has it tried again. Both return
  // false while the disk refuses the folder's writes.
  bool Keep(std::string_view name, std::string bytes, KeepOptions options = {});
  bool Remove(std::string_view name);
  bool HasHeldChanges() const;
  void RetryHeldChanges();
  /// Has everything handed over tried now, the held changes too, synced, and waits for it; false when something is
  /// not written.
  bool Flush();
  /// Waits until the writer has tried every change handed over so far, and the held ones when a retry was asked.
  void WaitForWriter();

  /// Each file's new bytes, or nothing for its removal.
  using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;
  /// Makes all the changes at once, on the calling thread, or, should the disk refuse one, none: every file then holds
  /// its old bytes, and a kill at any moment leaves each file old or new. Until `Settle`, `Undo` puts the old bytes
  /// back. For files that are not handed to the writer meanwhile.
  bool Together(const Changes& changes);
  /// False when some file could not be put back.
  bool Undo();
  void Settle();

  /// Rises with every change handed over.
  int changeCount() const { return changeCount_; }
  /// Why the last write, replacement or removal failed, while none has succeeded since; empty otherwise.
  std::string trouble() const;

 private:
  /// A change handed to the writer.
  struct Change {
    /// The file's new bytes, or nothing for its removal; shared with the writer while it writes them.
    std::shared_ptr<const std::string> bytes;
    KeepOptions options;
    /// Rises with every change handed over, so that the writer knows whether a newer one replaced it meanwhile.
    std::uint64_t number = 0;
    /// The disk refused it, or it waits for one that the disk refused.
    bool refused = false;
  };

  bool HandOver(std::string_view name, std::shared_ptr<const std::string> bytes, KeepOptions options);
  /// Makes the folder again when it has gone, as when the player removes it while the game runs. The files that it held
  /// are gone with it; what is written from then on is kept.
  void MakeAgain();
  /// The writer's thread.
  void WriteHandedOver(std::stop_token stop);
  void WriteBatch(std::unique_lock<std::mutex>& lock);
  bool Make(const std::string& name, const Change& change);
  bool Replace(const std::string& name, std::string_view bytes);
  void Sync(std::unique_lock<std::mutex>& lock);
  bool Rename(std::string_view from, std::string_view to);
  bool Unlink(std::string_view name);
  /// Logs and keeps the cause of a failed change; returns false.
  bool ChangeFailed(std::string_view action, std::string_view name);
  /// Nothing, and why in `trouble`, when the file cannot be read whole.
  std::optional<std::string> ReadOnce(std::string_view name, std::string& trouble) const;
  void RemoveAbandonedFiles() const;
  bool Allowed(FileOperation operation, std::string_view name) const;
  bool WriteNew(const std::string& name, std::string_view bytes);
  /// Clears the trouble, and has the folder synced at the writer's pace.
  void ChangeMade();
  /// Keeps the file's bytes under another name as well, without writing them again where the disk allows it.
  bool KeepCopy(std::string_view name, const std::string& copy);

  std::filesystem::path path_;
  FileOptions options_;
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable_any done_;
  // Guarded by the mutex.
  std::map<std::string, Change, std::less<>> pending_;
  std::uint64_t handedOver_ = 0;
  std::uint64_t flushesWanted_ = 0;
  std::uint64_t flushesDone_ = 0;
  /// Some change handed over has not been tried yet.
  bool untried_ = false;
  bool retryWanted_ = false;
  bool writing_ = false;
  /// Written since the last sync, and not synced before their rename.
  std::set<std::string, std::less<>> unsynced_;
  /// Some file was replaced, renamed or removed since the last sync.
  bool folderUnsynced_ = false;
  std::chrono::steady_clock::time_point lastSync_;
  /// The files whose last read failed, and why.
  mutable std::map<std::string, std::string, std::less<>> unread_;
  std::string trouble_;
  // Kept by the one thread that reads and changes the folder itself: the one that draws, or the services' writer for
  // the cloud folder.
  /// The files changed together and not yet settled, each with the name of its old bytes, or nothing for a new file.
  std::vector<std::pair<std::string, std::optional<std::string>>> together_;
  int changeCount_ = 0;
  /// Last, so that it stops before the rest goes.
  std::jthread writer_;
};

/// Holds a folder for this process alone while it lives.
class FolderLock {
 public:
  /// Throws std::runtime_error when the folder cannot be written or is held already.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

/// The game's folder among the user's data.
std::filesystem::path DefaultDataFolder();

/// Throws std::runtime_error, before anything is made, when the system would refuse the paths of the files that the
/// folder is to hold: each would fail alone, and a saved game that cannot be read is taken for a damaged one. `role`
/// tells the player which folder, such as "the data folder".
void CheckFolderPath(const std::filesystem::path& folder, std::string_view role);

/// Throws std::runtime_error when the folder is no folder, cannot be written, or holds a file that the player may not
/// read: a saved game that the game may not open would otherwise pass for a damaged or missing one.
void CheckFolderUse(const DataFolder& folder, std::string_view role);

}  // namespace pg
