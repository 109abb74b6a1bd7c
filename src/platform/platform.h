#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/culture.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "platform/services/outside_options.h"

namespace pg {

/// What the platform is made from. Whatever is left empty comes from the device.
struct PlatformOptions {
  std::filesystem::path dataFolder;
  /// The data folder when empty.
  std::filesystem::path cloudFolder;
  std::shared_ptr<Clock> clock;
  /// Such as "de-DE".
  std::string culture;
  /// An English name, such as "German".
  std::string language;
  std::function<void(const std::string& url)> openLink;
  FileOptions files;
  /// Shared, so that whoever runs the game can change it later and keep it over a restart.
  std::shared_ptr<OutsideOptions> outside = std::make_shared<OutsideOptions>();
};

/// The device as the game sees it: its storage, clock, culture, links and outside services. One lives at a time.
class Platform {
 public:
  /// Throws std::runtime_error when either folder is no folder, cannot be written or holds a file that may not be read,
  /// when another game is using the data folder, and, before either is made, when the system would refuse the paths of
  /// either folder's files.
  explicit Platform(PlatformOptions options);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  static Platform& Get();

  /// Hands changed preferences to the writer: those that may wait, and what the store gathers, within a second; all
  /// others now. Always in the same frame as any other file of the data folder.
  void EndFrame();
  /// Hands changed preferences to the writer now, without waiting for the disk.
  void Save();
  /// Writes changed preferences now, and whatever the disk has refused before, and waits for the disk. False when
  /// something is not written.
  bool Flush();
  /// Waits until the writers have tried what was handed to them so far: the data folder's, and the services' for the
  /// journal and the cloud.
  void WaitForWriters();
  /// Why the game's progress does not reach the disk, such as "No space left on device", while the last write to the
  /// data folder failed; empty while writes succeed.
  std::string SaveTrouble() const { return dataFolder_.trouble(); }

  const PlatformOptions& options() const { return options_; }
  Preferences& preferences() { return preferences_; }
  DataFolder& dataFolder() { return dataFolder_; }
  DataFolder& cloudFolder() { return cloudFolder_; }
  Clock& clock() { return *options_.clock; }
  const Culture& culture() const { return culture_; }
  OutsideServices& services() { return *services_; }

  /// The English name of the device's language.
  const std::string& SystemLanguage() const { return options_.language; }
  /// A random text made once for the data folder.
  const std::string& DeviceIdentifier();
  void OpenUrl(const std::string& url);

 private:
  PlatformOptions options_;
  DataFolder dataFolder_;
  FolderLock lock_;
  DataFolder cloudFolder_;
  Preferences preferences_;
  Culture culture_;
  std::string deviceIdentifier_;
  std::optional<double> unsavedSince_;
  int seenChangeCount_ = 0;
  std::unique_ptr<OutsideServices> services_;
};

/// The running platform's culture.
inline const Culture& CurrentCulture() { return Platform::Get().culture(); }

}  // namespace pg
