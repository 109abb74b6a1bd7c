#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/log.h"

namespace pg {
namespace {

/// Far above any file that the game writes.
constexpr uintmax_t kLargestFile = 16 << 20;
constexpr mode_t kFileMode = 0644;
constexpr auto kTemporarySuffix = ".tmp";
constexpr int kReadAttempts = 4;
constexpr std::chrono::milliseconds kReadPause{25};
/// Far above the longest name that the game gives a file, with a temporary or set-aside file's ending.
constexpr std::size_t kLongestName = 64;

bool Failed(std::string_view action, std::string_view name) {
  const int error = errno;
  Log(fmt::format("Cannot {} {}: {}", action, name, std::strerror(error)));
  errno = error;
  return false;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

/// A temporary file is named NAME.PROCESS.tmp.
bool IsAbandoned(const std::filesystem::path& file) {
  pid_t writer = 0;
  if (file.extension() != kTemporarySuffix || std::sscanf(file.stem().extension().c_str(), ".%9d", &writer) != 1) {
    return false;
  }
  return writer == getpid() || (writer > 0 && kill(writer, 0) != 0 && errno == ESRCH);
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path path, FileOptions options)
    : path_(std::move(path)), options_(std::move(options)) {
  std::error_code ignored;
  std::filesystem::create_directories(path_, ignored);
  RemoveAbandonedFiles();
}

void DataFolder::RemoveAbandonedFiles() const {
  std::error_code error;
  for (std::filesystem::directory_iterator file(path_, error), end; !error && file != end; file.increment(error)) {
    if (IsAbandoned(file->path())) unlink(file->path().c_str());
  }
}

bool DataFolder::Allowed(FileOperation operation, std::string_view name) const {
  if (!options_.shouldFail || !options_.shouldFail(operation, name)) return true;
  errno = EIO;
  return false;
}

bool DataFolder::Exists(std::string_view name) const {
  if (const auto held = held_.find(name); held != held_.end()) return held->second.has_value();
  // A file that the disk gives no answer about must not pass for a missing one.
  return access((path_ / name).c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
  if (const auto held = held_.find(name); held != held_.end()) return held->second;
  unread_.erase(std::string(name));
  if (!Exists(name)) return std::nullopt;
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    std::this_thread::sleep_for(attempt * kReadPause);
    if (auto bytes = ReadOnce(name)) return bytes;
  }
  Failed("read", name);
  unread_.emplace(name);
  return std::nullopt;
}

std::optional<std::string> DataFolder::ReadOnce(std::string_view name) const {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path_ / name, error);
  if (error || size > kLargestFile || !Allowed(FileOperation::Read, name)) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path_ / name, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool DataFolder::WriteNew(const std::string& name, std::string_view bytes) {
  if (!Allowed(FileOperation::Create, name)) return false;
  const int file = open((path_ / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
  if (file < 0) return false;
  const bool whole = Allowed(FileOperation::Write, name);
  const bool written = WriteAll(file, whole ? bytes : bytes.substr(0, bytes.size() / 2)) && whole &&
                       Allowed(FileOperation::Sync, name) && (!options_.sync || fsync(file) == 0);
  return close(file) == 0 && written;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  // What it holds may be all of the player's progress.
  if (CouldNotRead(name) && !SetAside(name)) return false;
  // Two processes may share the cloud folder, so each has a temporary name of its own.
  const std::string temporary = fmt::format("{}.{}{}", name, getpid(), kTemporarySuffix);
  if (WriteNew(temporary, bytes) && Rename(temporary, name)) return true;
  const int error = errno;
  unlink((path_ / temporary).c_str());
  errno = error;
  return ChangeFailed("write", name);
}

bool DataFolder::Rename(std::string_view from, std::string_view to) {
  if (!Allowed(FileOperation::Rename, to) || std::rename((path_ / from).c_str(), (path_ / to).c_str()) != 0) {
    return ChangeFailed("replace", to);
  }
  ++changeCount_;
  trouble_.clear();
  SyncFolder();
  return true;
}

bool DataFolder::SetAside(std::string_view name) {
  if (!Exists(name)) return true;
  if (!Rename(name, std::string(name) + kUnreadSuffix) && errno != ENOENT) return false;
  unread_.erase(std::string(name));
  return true;
}

bool DataFolder::ChangeFailed(std::string_view action, std::string_view name) {
  trouble_ = std::strerror(errno);
  return Failed(action, name);
}

bool DataFolder::Change(std::string_view name, Content content) {
  held_.erase(std::string(name));
  if (content ? Write(name, *content) : Unlink(name)) return true;
  held_.emplace(name, std::move(content));
  return false;
}

void DataFolder::RetryHeldChanges() {
  for (auto& [name, content] : std::exchange(held_, {})) Change(name, std::move(content));
}

bool DataFolder::Unlink(std::string_view name) {
  if (!Exists(name)) return true;
  if (!Allowed(FileOperation::Remove, name) || unlink((path_ / name).c_str()) != 0) return ChangeFailed("delete", name);
  ++changeCount_;
  trouble_.clear();
  SyncFolder();
  return true;
}

void DataFolder::SyncFolder() const {
  if (!options_.sync) return;
  const int folder = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor_(access(folder.c_str(), W_OK) == 0
                      ? open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode)
                      : -1) {
  if (descriptor_ < 0) {
    throw std::runtime_error(
        fmt::format("cannot write to the data folder {}: {}", folder.string(), std::strerror(errno)));
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error(fmt::format("the game is already running on the data folder {}", folder.string()));
  }
}

FolderLock::~FolderLock() { close(descriptor_); }

std::filesystem::path DefaultDataFolder() {
  constexpr auto kName = "petalgrove";
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / kName;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / kName;
}

void CheckFolderPath(const std::filesystem::path& folder, std::string_view role) {
  const auto refuse = [&](std::string_view cause, std::size_t limit) {
    throw std::runtime_error(fmt::format("cannot use {} {}: {} longer than the system allows ({} characters)", role,
                                         folder.string(), cause, limit));
  };
  // The longest path counts the zero that ends it; the longest name does not.
  if (folder.native().size() + 1 + kLongestName >= PATH_MAX) refuse("the paths of its files would be", PATH_MAX - 1);
  for (const std::filesystem::path& name : folder) {
    if (name.native().size() > NAME_MAX) refuse("a name in its path is", NAME_MAX);
  }
}

}  // namespace pg
