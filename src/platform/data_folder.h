#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pg {

enum class FileOperation { Read, Create, Write, Sync, Rename, Remove };

struct FileOptions {
  /// Off, writes do not wait for the disk; for bots and tests.
  bool sync = true;
  /// Asked before each operation; true makes it fail as a bad disk would (a write stops half-way).
  std::function<bool(FileOperation, std::string_view name)> shouldFail;
};

/// A folder of small files that are read and replaced whole. Failures are logged and returned, never thrown.
class DataFolder {
 public:
  /// Added to the name of a file that the disk would not give up, before a new one takes its place.
  static constexpr auto kUnreadSuffix = ".unread";

  /// Creates the folder when it is missing, and clears away what a killed game left half written.
  explicit DataFolder(std::filesystem::path path, FileOptions options = {});

  const std::filesystem::path& path() const { return path_; }

  bool Exists(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;
  /// The file is there, but the last `Read` of it failed.
  bool CouldNotRead(std::string_view name) const { return unread_.contains(name); }
  /// Why the last `Read` of the file failed, for the player; empty when it did not.
  std::string ReadTrouble(std::string_view name) const;
  /// Whatever happens meanwhile, the file afterwards holds either its old bytes or the new ones.
  bool Write(std::string_view name, std::string_view bytes);
  bool Rename(std::string_view from, std::string_view to);
  /// Moves a damaged file out of the way, to NAME.unread, or NAME.unread.2 and so on when that is taken; nothing
  /// happens to a missing one.
  bool SetAside(std::string_view name);

  // Should the disk refuse one of these two, it returns false and the change is held: the folder reads as if it had
  // been made, and `RetryHeldChanges` makes it later.
  bool Keep(std::string_view name, std::string bytes) { return Change(name, std::move(bytes)); }
  bool Remove(std::string_view name) { return Change(name, std::nullopt); }
  bool HasHeldChanges() const { return !held_.empty(); }
  void RetryHeldChanges();

  /// Each file's new bytes, or nothing for its removal.
  using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;
  /// Makes all the changes or, should the disk refuse one, none: every file then holds its old bytes, and a kill at
  /// any moment leaves each file old or new. Until `Settle`, `Undo` puts the old bytes back.
  bool Together(const Changes& changes);
  /// False when some file could not be put back.
  bool Undo();
  void Settle();

  /// Makes the folder again when it has gone, as when the player removes it while the game runs. The files that it held
  /// are gone with it; what is written from then on is kept.
  void MakeAgain();

  /// Rises with every file written or removed.
  int changeCount() const { return changeCount_; }
  /// Why the last write, replacement or removal failed, while none has succeeded since; empty otherwise.
  const std::string& trouble() const { return trouble_; }

 private:
  /// A file's new bytes, or nothing for its removal.
  using Content = std::optional<std::string>;

  bool Change(std::string_view name, Content content);
  bool Unlink(std::string_view name);
  /// Logs and keeps the cause of a failed change; returns false.
  bool ChangeFailed(std::string_view action, std::string_view name);
  std::optional<std::string> ReadOnce(std::string_view name) const;
  void RemoveAbandonedFiles() const;
  bool Allowed(FileOperation operation, std::string_view name) const;
  bool WriteNew(const std::string& name, std::string_view bytes);
  /// Keeps the file's bytes under another name as well, without writing them again where the disk allows it.
  bool KeepCopy(std::string_view name, const std::string& copy);
  void SyncFolder() const;

  std::filesystem::path path_;
  FileOptions options_;
  std::map<std::string, Content, std::less<>> held_;
  /// The files changed together and not yet settled, each with the name of its old bytes, or nothing for a new file.
  std::vector<std::pair<std::string, std::optional<std::string>>> together_;
  /// The files whose last read failed, and why.
  mutable std::map<std::string, std::string, std::less<>> unread_;
  mutable std::string readTrouble_;
  int changeCount_ = 0;
  std::string trouble_;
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
