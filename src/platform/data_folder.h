#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
  /// Creates the folder when it is missing.
  explicit DataFolder(std::filesystem::path path, FileOptions options = {});

  const std::filesystem::path& path() const { return path_; }

  bool Exists(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;
  /// Whatever happens meanwhile, the file afterwards holds either its old bytes or the new ones.
  bool Write(std::string_view name, std::string_view bytes);
  bool Rename(std::string_view from, std::string_view to);
  /// True when the file is gone afterwards.
  bool Remove(std::string_view name);

  /// Rises with every file written or removed.
  int changeCount() const { return changeCount_; }

 private:
  bool Allowed(FileOperation operation, std::string_view name) const;
  bool WriteNew(const std::string& name, std::string_view bytes);
  void SyncFolder() const;

  std::filesystem::path path_;
  FileOptions options_;
  int changeCount_ = 0;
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

}  // namespace pg
