/*
 * Brings up storage, clock, culture and outside services in a fixed order, and decides at the end
 * of each frame whether the preferences go to the writer. Folders are checked and the data folder
 * is locked before the store is read; the services come last, as they are given the finished
 * platform. EndFrame and Flush both go through Save, which also resets the state that EndFrame
 * uses to time the next write.
 */
#include "platform/platform.h"

#include <fmt/format.h>

#include <random>
#include <stdexcept>
#include <utility>

#include "engine/log.h"
#include "platform/links.h"
#include "platform/services/outside_services.h"

namespace pg {
namespace {

/// How long a change that may wait does wait; this leaves room under one second for a slow frame and a slow disk.
constexpr double kSaveDelaySeconds = 0.6;
constexpr auto kIdentifierFileName = "device-id";
// Four random 32-bit numbers of eight hex digits each.
constexpr size_t kIdentifierLength = 32;
constexpr std::string_view kDataFolderRole = "the data folder";
constexpr std::string_view kCloudFolderRole = "the cloud folder";

Platform* current = nullptr;

PlatformOptions WithDeviceDefaults(PlatformOptions options) {
  // The data folder is settled first because the cloud folder falls back to it.
  if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
  if (options.cloudFolder.empty()) options.cloudFolder = options.dataFolder;
  if (!options.clock) options.clock = std::make_shared<SystemClock>();
  if (options.language.empty()) options.language = DetectSystemLanguage();
  CheckFolderPath(options.dataFolder, kDataFolderRole);
  CheckFolderPath(options.cloudFolder, kCloudFolderRole);
  return options;
}

// Hands the folder back so that the check can sit inside a member's initialiser.
const DataFolder& Usable(const DataFolder& folder, std::string_view role) {
  CheckFolderUse(folder, role);
  return folder;
}

}  // namespace

// Members are initialised in the order in which the class declares them, so moving a declaration
// would move these checks, the lock and the reading of the store.
Platform::Platform(PlatformOptions options)
    : options_(WithDeviceDefaults(std::move(options))),
      dataFolder_(options_.dataFolder, options_.files),
      lock_(Usable(dataFolder_, kDataFolderRole).path()),
      cloudFolder_(options_.cloudFolder, options_.files),
      // Either folder is checked before the store is read.
      preferences_((Usable(cloudFolder_, kCloudFolderRole), dataFolder_)),
      culture_(options_.culture) {
  // Set before the services are made, so that Get already works while they are constructed.
  current = this;
  services_ = std::make_unique<OutsideServices>(*this);
}

Platform::~Platform() {
  // Runs while all members are still alive; services_, declared last, is then the first to go.
  Flush();
  if (current == this) current = nullptr;
}

Platform& Platform::Get() {
  if (!current) throw std::logic_error("no platform is running");
  return *current;
}

void Platform::EndFrame() {
  // The ads come first, so that changes they make here are seen by the checks below.
  services_->ads->EndFrame();
  // The exchange gives the count of the last look and stores the present one: with 4 seen and 5
  // now, it is true once.
  const bool filesChanged = std::exchange(seenChangeCount_, dataFolder_.changeCount()) != dataFolder_.changeCount();
  const bool held = dataFolder_.HasHeldChanges();
  // What the store gathers changes with every frame.
  if (!preferences_.HasUnsavedChanges() && !held && !preferences_.gather.connected()) return;
  const double now = clock().MonotonicSeconds();
  // Counted from the first frame with something to save and not from the latest change, so steady
  // changes cannot put the write off forever.
  if (!unsavedSince_) unsavedSince_ = now;
  // Files that the disk refuses are tried again at the slower pace.
  const bool urgent = preferences_.HasUrgentChanges() && !held;
  // Unsaved since 10.0, the store waits at 10.5 and is saved at 10.7, unless a changed file or an
  // urgent change takes it along sooner.
  if (!filesChanged && !urgent && now - *unsavedSince_ < kSaveDelaySeconds) return;
  if (held) dataFolder_.RetryHeldChanges();
  Save();
}

void Platform::Save() {
  preferences_.Save();
  unsavedSince_.reset();
  // Read again after the store was handed over, so that its own write is not taken for a change to
  // another file in the next frame.
  seenChangeCount_ = dataFolder_.changeCount();
}

bool Platform::Flush() {
  Save();
  services_->writer.WaitUntilIdle();
  // The result speaks for the data folder; the services' writer is only waited for.
  return dataFolder_.Flush();
}

void Platform::WaitForWriters() {
  services_->writer.WaitUntilIdle();
  dataFolder_.WaitForWriter();
}

const std::string& Platform::DeviceIdentifier() {
  if (!deviceIdentifier_.empty()) return deviceIdentifier_;
  deviceIdentifier_ = dataFolder_.Read(kIdentifierFileName).value_or("");
  // A missing file reads as an empty text and fails on its length, so it takes the same path as a
  // malformed one.
  if (deviceIdentifier_.size() != kIdentifierLength ||
      deviceIdentifier_.find_first_not_of("0123456789abcdef") != std::string::npos) {
    std::random_device random;
    // The zero padding keeps the length at 32: 0x1f becomes 0000001f. A shorter text would be
    // refused and replaced at the next start.
    deviceIdentifier_ = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    dataFolder_.Keep(kIdentifierFileName, deviceIdentifier_);
  }
  return deviceIdentifier_;
}

void Platform::OpenUrl(const std::string& url) {
  if (options_.openLink) {
    options_.openLink(url);
  } else if (!OpenWithSystem(url)) {
    Log("Cannot open a link");
  }
}

}  // namespace pg
