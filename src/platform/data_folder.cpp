/*
 * Reads and replaces whole files in one folder, partly on the calling thread and partly on a
 * writer thread. `Keep` and `Remove` put a change in `pending_`; the writer copies those changes
 * into a batch, makes them without holding the mutex and then drops the ones that succeeded.
 * `Write` and `Together` skip that queue and change the disk directly, but share the same rename,
 * trouble and sync bookkeeping. Much of the code passes failures on through `errno`, so helpers
 * restore it before they return. The free functions at the end check or lock a folder before it is
 * used.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ranges>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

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
/// Idle play changes two or three files every few seconds: each sync round syncs those and the folder.
constexpr std::chrono::seconds kSyncPause{5};

// Logging may change `errno`, so it is put back for callers that still look at it, as `SetAside`
// does after a failed rename. The constant false lets a caller report and return in one
// expression.
bool Failed(std::string_view action, std::string_view name) {
  const int error = errno;
  Log(fmt::format("Cannot {} {}: {}", action, name, std::strerror(error)));
  errno = error;
  return false;
}

// One `write` may take only part of the bytes, so the loop drops what was taken and goes on with
// the rest. A call that a signal interrupted is made again.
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
  // For `save.1234.tmp` the stem is `save.1234` and its extension `.1234`, which gives process
  // 1234. At most nine digits are read, so the number cannot overflow.
  if (file.extension() != kTemporarySuffix || std::sscanf(file.stem().extension().c_str(), ".%9d", &writer) != 1) {
    return false;
  }
  // Signal 0 sends nothing and only asks whether the process exists. Any answer but ESRCH, such as
  // EPERM for another user's process, leaves the file alone, as its writer may still need it.
  // Process numbers are used again, so a file with this process's own number counts as an earlier
  // one's leftover; this must therefore run before anything is written here.
  return writer == getpid() || (writer > 0 && kill(writer, 0) != 0 && errno == ESRCH);
}

}  // namespace

// The thread starts last, once the folder has been made and cleared of leftovers, so that none of
// its own temporary files can be taken for one. A folder that cannot be made is not reported here;
// `CheckFolderUse` finds it.
DataFolder::DataFolder(std::filesystem::path path, FileOptions options)
    : path_(std::move(path)), options_(std::move(options)) {
  std::error_code ignored;
  std::filesystem::create_directories(path_, ignored);
  RemoveAbandonedFiles();
  writer_ = std::jthread([this](std::stop_token stop) { WriteHandedOver(std::move(stop)); });
}

// The flush must come before the members go: destroying `writer_` asks the thread to stop and
// joins it. Changes that the disk still refuses in this last try are lost with the object.
DataFolder::~DataFolder() { Flush(); }

void DataFolder::MakeAgain() {
  std::error_code error;
  // An error means that the disk could not tell whether the folder is there, so only a clear
  // "missing" has it made again.
  if (std::filesystem::exists(path_, error) || error) return;
  Log(fmt::format("The folder {} has gone; it is made again", path_.string()));
  std::filesystem::create_directories(path_, error);
}

void DataFolder::RemoveAbandonedFiles() const {
  std::error_code error;
  for (std::filesystem::directory_iterator file(path_, error), end; !error && file != end; file.increment(error)) {
    if (IsAbandoned(file->path())) unlink(file->path().c_str());
  }
}

// A refusal sets `errno` to EIO, so that callers handle it just like a real disk error.
bool DataFolder::Allowed(FileOperation operation, std::string_view name) const {
  if (!options_.shouldFail || !options_.shouldFail(operation, name)) return true;
  errno = EIO;
  return false;
}

bool DataFolder::Exists(std::string_view name) const {
  {
    const std::lock_guard lock(mutex_);
    // A pending removal has null bytes and so counts as missing, even while the file is still on
    // the disk.
    if (const auto change = pending_.find(name); change != pending_.end()) return change->second.bytes != nullptr;
  }
  // A file that the disk gives no answer about must not pass for a missing one.
  return access((path_ / name).c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

bool DataFolder::CouldNotRead(std::string_view name) const {
  const std::lock_guard lock(mutex_);
  return unread_.contains(name);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
  {
    const std::lock_guard lock(mutex_);
    if (const auto change = pending_.find(name); change != pending_.end()) {
      return change->second.bytes ? std::optional(*change->second.bytes) : std::nullopt;
    }
    // Forgets the last failure before trying again. A read answered from `pending_` returns
    // earlier and leaves the entry, so that `Replace` still sets the unreadable file aside.
    unread_.erase(std::string(name));
  }
  if (!Exists(name)) return std::nullopt;
  std::string trouble;
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    // The waits are 0, 25, 50 and 75 ms, so a file that stays unreadable holds up the caller for
    // at least 150 ms.
    std::this_thread::sleep_for(attempt * kReadPause);
    if (auto bytes = ReadOnce(name, trouble)) return bytes;
  }
  Failed("read", name);
  const std::lock_guard lock(mutex_);
  unread_.insert_or_assign(std::string(name), std::move(trouble));
  return std::nullopt;
}

std::string DataFolder::ReadTrouble(std::string_view name) const {
  const std::lock_guard lock(mutex_);
  const auto unread = unread_.find(name);
  return unread == unread_.end() ? std::string() : unread->second;
}

std::optional<std::string> DataFolder::ReadOnce(std::string_view name, std::string& trouble) const {
  const auto failed = [&trouble] {
    trouble = std::strerror(errno);
    return std::nullopt;
  };
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path_ / name, error);
  if (error) {
    errno = error.value();
    return failed();
  }
  // The limit is tested before any memory is taken for the bytes. A file of exactly 16 MB passes;
  // one of 20 MB is described as holding 20.0 MB, more than 16 MB.
  if (size > kLargestFile) {
    trouble = fmt::format("it holds {:.1f} MB, more than the {} MB that a saved file may hold",
                          static_cast<double>(size) / (1 << 20), kLargestFile >> 20);
    return std::nullopt;
  }
  if (!Allowed(FileOperation::Read, name)) return failed();
  std::string bytes(size, '\0');
  const int file = open((path_ / name).c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return failed();
  std::size_t done = 0;
  // A read may return fewer bytes than asked for, so it goes on from `done`. A file that ends
  // before `size` bytes is a failure, never a shorter result.
  while (done < size) {
    const ssize_t got = read(file, bytes.data() + done, size - done);
    if (got <= 0 && !(got < 0 && errno == EINTR)) break;
    if (got > 0) done += got;
  }
  // `close` may change `errno`, which `failed` turns into the trouble text.
  const int readError = errno;
  close(file);
  errno = readError;
  if (done < size) return failed();
  return bytes;
}

bool DataFolder::WriteNew(const std::string& name, std::string_view bytes) {
  if (!Allowed(FileOperation::Create, name)) return false;
  const int file = open((path_ / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
  if (file < 0) return false;
  // A refused write still puts down the first half, 50 bytes of 100, and then reports failure. The
  // caller has to remove the partial file.
  const bool whole = Allowed(FileOperation::Write, name);
  const bool written = WriteAll(file, whole ? bytes : bytes.substr(0, bytes.size() / 2)) && whole;
  // Some file systems report a failed write only at `close`, so its result counts too.
  return close(file) == 0 && written;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) { return Replace(std::string(name), bytes); }

bool DataFolder::Replace(const std::string& name, std::string_view bytes) {
  // What it holds may be all of the player's progress.
  if (CouldNotRead(name) && !SetAside(name)) return false;
  // Two processes may share the cloud folder, so each has a temporary name of its own.
  const std::string temporary = fmt::format("{}.{}{}", name, getpid(), kTemporarySuffix);
  // What a process has written outlives its kill; only a power cut needs the sync, which comes later.
  if (WriteNew(temporary, bytes) && Rename(temporary, name)) {
    const std::lock_guard lock(mutex_);
    unsynced_.insert(name);
    return true;
  }
  // `unlink` may change `errno`, and the cause to report is that of the write or rename.
  const int error = errno;
  unlink((path_ / temporary).c_str());
  errno = error;
  return ChangeFailed("write", name);
}

// Replaces whatever `to` names in one step, so a reader finds the old file or the new one.
// `shouldFail` is asked about the target name, not the temporary one.
bool DataFolder::Rename(std::string_view from, std::string_view to) {
  if (!Allowed(FileOperation::Rename, to) || std::rename((path_ / from).c_str(), (path_ / to).c_str()) != 0) {
    return ChangeFailed("replace", to);
  }
  ChangeMade();
  return true;
}

bool DataFolder::SetAside(std::string_view name) {
  if (!Exists(name)) return true;
  // Each copy set aside may be the only one left of some progress.
  std::string aside = std::string(name) + kUnreadSuffix;
  for (int copy = 2; Exists(aside); ++copy) aside = fmt::format("{}{}.{}", name, kUnreadSuffix, copy);
  // `Exists` may have answered from `pending_` while the disk has no such file. Then there is
  // nothing to move, and ENOENT counts as success.
  if (!Rename(name, aside) && errno != ENOENT) return false;
  const std::lock_guard lock(mutex_);
  unread_.erase(std::string(name));
  return true;
}

// Works in two passes: all new bytes go to temporary files first, so that a full disk is mostly
// met before any real file has changed, and only then are they renamed into place. `Settle` comes
// first because `together_` may hold only this group's old copies when `Undo` runs.
bool DataFolder::Together(const Changes& changes) {
  Settle();
  // Gives `save.new.1234.tmp` and `save.old.1234.tmp`. The ending is the same as in `Replace`, so
  // `IsAbandoned` recognises both after a kill.
  const auto temporary = [](std::string_view name, std::string_view role) {
    return fmt::format("{}.{}.{}{}", name, role, getpid(), kTemporarySuffix);
  };
  std::vector<std::string> written;
  bool whole = true;
  for (const auto& [name, bytes] : changes) {
    if (!bytes) continue;
    // Listed before it is written, so that a half-written file is removed as well.
    written.push_back(temporary(name, "new"));
    if (!WriteNew(written.back(), *bytes)) {
      whole = ChangeFailed("write", name);
      break;
    }
  }
  for (auto change = changes.begin(); whole && change != changes.end(); ++change) {
    const auto& [name, bytes] = *change;
    if (CouldNotRead(name) && !SetAside(name)) {
      whole = false;
    } else if (access((path_ / name).c_str(), F_OK) == 0) {
      // Noted before the file is touched, so that `Undo` covers a step that fails half-way.
      together_.emplace_back(name, temporary(name, "old"));
      whole = KeepCopy(name, *together_.back().second) && (bytes ? Rename(temporary(name, "new"), name) : Unlink(name));
    } else if (bytes) {
      // No old name is noted, which tells `Undo` to delete the file. A file that was just set
      // aside comes here too, as its name is now free.
      together_.emplace_back(name, std::nullopt);
      whole = Rename(temporary(name, "new"), name);
    }
  }
  if (whole) {
    const std::lock_guard lock(mutex_);
    for (const auto& [name, bytes] : changes) {
      if (bytes) unsynced_.insert(name);
    }
    return true;
  }
  // Those already renamed no longer exist under these names, so unlinking them does nothing.
  for (const std::string& file : written) unlink((path_ / file).c_str());
  Undo();
  return false;
}

bool DataFolder::KeepCopy(std::string_view name, const std::string& copy) {
  // A hard link is a second name for the same bytes. Renaming a new file over the first name
  // leaves the old bytes under the second. Where links are refused, the bytes are copied instead.
  if (link((path_ / name).c_str(), (path_ / copy).c_str()) == 0) return true;
  std::string trouble;
  const std::optional<std::string> bytes = ReadOnce(name, trouble);
  return (bytes && WriteNew(copy, *bytes)) || ChangeFailed("keep a copy of", name);
}

bool DataFolder::Undo() {
  // Putting back is no sign that the disk takes writes again.
  const std::string trouble = this->trouble();
  bool whole = true;
  for (const auto& [name, old] : std::views::reverse(together_)) {
    // When the old copy is missing, `KeepCopy` failed and the file was never changed, so there is
    // nothing to do. A failure is remembered, but the other files are still put back.
    if (old ? access((path_ / *old).c_str(), F_OK) == 0 && !Rename(*old, name) : !Unlink(name)) whole = false;
  }
  together_.clear();
  const std::lock_guard lock(mutex_);
  trouble_ = trouble;
  return whole;
}

// After this `Undo` has nothing to put back. An old copy that cannot be deleted stays until a
// later start clears it away.
void DataFolder::Settle() {
  for (const auto& [name, old] : std::exchange(together_, {})) {
    if (old) unlink((path_ / *old).c_str());
  }
}

// `errno` is taken first and set again before `Failed`, which reads it for the log and hands it on
// to the caller.
bool DataFolder::ChangeFailed(std::string_view action, std::string_view name) {
  const int error = errno;
  {
    const std::lock_guard lock(mutex_);
    trouble_ = std::strerror(error);
  }
  errno = error;
  return Failed(action, name);
}

void DataFolder::ChangeMade() {
  const std::lock_guard lock(mutex_);
  trouble_.clear();
  folderUnsynced_ = true;
  // The writer paces the sync of what was written beside it too.
  wake_.notify_all();
}

std::string DataFolder::trouble() const {
  const std::lock_guard lock(mutex_);
  return trouble_;
}

bool DataFolder::Keep(std::string_view name, std::string bytes, KeepOptions options) {
  return HandOver(name, std::make_shared<const std::string>(std::move(bytes)), std::move(options));
}

bool DataFolder::Remove(std::string_view name) { return HandOver(name, nullptr, {}); }

bool DataFolder::HandOver(std::string_view name, std::shared_ptr<const std::string> bytes, KeepOptions options) {
  ++changeCount_;
  const std::lock_guard lock(mutex_);
  // A new entry has number 0, which tells it from a change still waiting. An older waiting change
  // is overwritten, so its bytes never reach the disk unless the writer has already taken them.
  Change& change = pending_[std::string(name)];
  // A file that was not to be kept as the previous copy stays so until it is replaced.
  if (change.number != 0 && change.options.previous.empty()) options.previous.clear();
  change = {.bytes = std::move(bytes), .options = std::move(options), .number = ++handedOver_};
  untried_ = true;
  wake_.notify_all();
  // Tells how the disk's latest change went, not this one, which has not been tried yet.
  return trouble_.empty();
}

bool DataFolder::HasHeldChanges() const {
  const std::lock_guard lock(mutex_);
  return std::ranges::any_of(pending_, [](const auto& change) { return change.second.refused; });
}

void DataFolder::RetryHeldChanges() {
  const std::lock_guard lock(mutex_);
  retryWanted_ = true;
  wake_.notify_all();
}

bool DataFolder::Flush() {
  std::unique_lock lock(mutex_);
  // Each call takes a number and waits until the writer has reached it. A call that comes during a
  // batch gets a higher number than that batch serves, and so waits for the next pass.
  const std::uint64_t wanted = ++flushesWanted_;
  wake_.notify_all();
  done_.wait(lock, [&] { return flushesDone_ >= wanted; });
  return pending_.empty();
}

void DataFolder::WaitForWriter() {
  std::unique_lock lock(mutex_);
  // `untried_` is cleared when a batch starts, so `writing_` is needed to cover the time until its
  // files are made. Held changes do not block this unless a retry was asked for.
  done_.wait(lock, [&] { return !untried_ && !(retryWanted_ && !pending_.empty()) && !writing_; });
}

// Holds the mutex except while waiting and during the disk work in `WriteBatch` and `Sync`.
// Changes come first, then a sync whose time has come, then the request to stop.
void DataFolder::WriteHandedOver(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  const auto due = [&] { return untried_ || flushesWanted_ > flushesDone_ || (retryWanted_ && !pending_.empty()); };
  for (;;) {
    if (due()) {
      // Taken before the batch: a flush asked for while the files are being written may concern
      // changes that this batch lacks.
      const std::uint64_t flushes = flushesWanted_;
      WriteBatch(lock);
      if (flushes > flushesDone_) {
        Sync(lock);
        flushesDone_ = flushes;
      }
      done_.notify_all();
      continue;
    }
    // Nothing is due, so a retry that was asked for has nothing to try.
    retryWanted_ = false;
    const auto syncDue = lastSync_ + kSyncPause;
    if (folderUnsynced_ && std::chrono::steady_clock::now() >= syncDue) {
      Sync(lock);
      continue;
    }
    // The owner flushes before it stops the writer, so nothing is left.
    if (stop.stop_requested()) return;
    if (!folderUnsynced_) {
      wake_.wait(lock, stop, [&] { return due() || folderUnsynced_; });
    } else {
      // Further writes do not wake it early, so they share one sync. With the last sync at second
      // 10, changes at 11 and 13 are both synced at 15.
      wake_.wait_until(lock, stop, syncDue, due);
    }
  }
}

void DataFolder::WriteBatch(std::unique_lock<std::mutex>& lock) {
  // Cleared before the mutex is released, so that a change handed over during the batch sets them
  // again and gets a pass of its own.
  untried_ = retryWanted_ = false;
  std::vector<std::pair<std::string, Change>> batch(pending_.begin(), pending_.end());
  // False sorts before true, so changes marked `last` come at the end, each group in the order
  // handed over. Numbers 3, 5 and a `last` 2 are made as 3, 5, 2.
  std::ranges::sort(batch, {},
                    [](const auto& change) { return std::pair(change.second.options.last, change.second.number); });
  writing_ = true;
  const bool troubled = !trouble_.empty();
  lock.unlock();
  // The player may have removed the folder while the game runs; what is in memory is kept all the same.
  if (troubled) MakeAgain();
  std::vector<bool> made(batch.size());
  // The store never runs ahead of the records: it would say that coins were spent on a flower that is not there.
  bool othersMade = true;
  for (std::size_t i = 0; i < batch.size(); ++i) {
    const auto& [name, change] = batch[i];
    // The batch includes changes held from earlier, so a single refused one keeps the `last` ones
    // waiting. A skipped change stays unmade and is marked as refused below.
    if (change.options.last && !othersMade) continue;
    made[i] = Make(name, change);
    othersMade = othersMade && (made[i] || change.options.last);
  }
  lock.lock();
  writing_ = false;
  for (std::size_t i = 0; i < batch.size(); ++i) {
    const auto change = pending_.find(batch[i].first);
    // A different number means that newer bytes were handed over meanwhile. If change 7 was
    // written while 8 arrived, 8 must stay pending.
    if (change == pending_.end() || change->second.number != batch[i].second.number) continue;
    if (made[i]) {
      pending_.erase(change);
    } else {
      change->second.refused = true;
    }
  }
}

bool DataFolder::Make(const std::string& name, const Change& change) {
  if (!change.bytes) return Unlink(name);
  // Should the game die between these two steps, the next start finds the previous copy.
  if (const std::string& previous = change.options.previous;
      !previous.empty() && access((path_ / name).c_str(), F_OK) == 0) {
    // If `Replace` then fails, a retry finds no file under `name` and skips this step, so the
    // previous copy is not lost. A failed rename does not stop the new bytes from being written.
    Rename(name, previous);
  }
  return Replace(name, *change.bytes);
}

bool DataFolder::Unlink(std::string_view name) {
  // Removing a missing file succeeds, but it proves nothing about the disk and so does not clear
  // the trouble.
  if (access((path_ / name).c_str(), F_OK) != 0 && errno == ENOENT) return true;
  if (!Allowed(FileOperation::Remove, name) || unlink((path_ / name).c_str()) != 0) return ChangeFailed("delete", name);
  ChangeMade();
  return true;
}

void DataFolder::Sync(std::unique_lock<std::mutex>& lock) {
  // The names and the flag are taken before the mutex is released; what is written during the sync
  // is left for the next round.
  const auto names = std::exchange(unsynced_, {});
  lastSync_ = std::chrono::steady_clock::now();
  if (!std::exchange(folderUnsynced_, false) || !options_.sync) return;
  lock.unlock();
  std::vector<std::string> refused;
  for (const std::string& name : names) {
    const int file = open((path_ / name).c_str(), O_RDONLY | O_CLOEXEC);
    // The file may have been removed or renamed since it was written.
    if (file < 0) continue;
    if (!Allowed(FileOperation::Sync, name) || fsync(file) != 0) refused.push_back(name);
    close(file);
  }
  if (const int folder = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
    // The renames and removals are entries of the folder, so syncing the files alone would not
    // make them last through a power cut.
    fsync(folder);
    close(folder);
  }
  lock.lock();
  // Tried again with the next round.
  unsynced_.insert(refused.begin(), refused.end());
  folderUnsynced_ = folderUnsynced_ || !refused.empty();
}

// `access` is asked first, so that a missing or read-only folder gives -1 with its cause in
// `errno`.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor_(access(folder.c_str(), W_OK) == 0
                      ? open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode)
                      : -1) {
  if (descriptor_ < 0) {
    throw std::runtime_error(
        fmt::format("cannot write to the data folder {}: {}", folder.string(), std::strerror(errno)));
  }
  // The system drops this lock when the descriptor closes, even after a kill, so a leftover `lock`
  // file blocks nobody. Only a lock held elsewhere is refused; any other failure of `flock` lets
  // the game start.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws, so the descriptor is closed here.
    close(descriptor_);
    throw std::runtime_error(fmt::format("the game is already running on the data folder {}", folder.string()));
  }
}

FolderLock::~FolderLock() { close(descriptor_); }

std::filesystem::path DefaultDataFolder() {
  constexpr auto kName = "petalgrove";
  // An empty variable counts as unset. With only `HOME=/home/player`, the result is
  // `/home/player/.local/share/petalgrove`.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / kName;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / kName;
}

// Looks at the text of the path alone. Where PATH_MAX is 4096, a folder path of 4030 bytes passes,
// as 4030 + 1 + 64 is 4095, and one of 4031 is refused.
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

void CheckFolderUse(const DataFolder& folder, std::string_view role) {
  const std::filesystem::path& path = folder.path();
  std::error_code error;
  // A missing folder passes this test and is refused by `access` below, with its cause.
  if (std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error)) {
    throw std::runtime_error(fmt::format("cannot use {} {}: it is not a folder", role, path.string()));
  }
  if (access(path.c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error(fmt::format("cannot write to {} {}: {}", role, path.string(), std::strerror(errno)));
  }
  for (std::filesystem::directory_iterator file(path, error), end; !error && file != end; file.increment(error)) {
    // Opening something else, such as a pipe, could block.
    if (!file->is_regular_file(error)) continue;
    const int descriptor = open(file->path().c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
      // Only a refused permission counts here; other failures to open a file are left to `Read`.
      close(descriptor);
    } else if (errno == EACCES || errno == EPERM) {
      throw std::runtime_error(fmt::format("cannot read {} in {} {}: {}", file->path().filename().string(), role,
                                           path.string(), std::strerror(errno)));
    }
  }
}

}  // namespace pg
