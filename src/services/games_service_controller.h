#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "platform/build_settings.h"
#include "platform/services/games_service.h"

namespace pg {

/// Flags for why the saved game cannot be opened.
enum class GamesServiceError : std::uint8_t {
  None = 0,
  Timeout = 1,
  NotAuthenticated = 2,
  SaveGameNotEnabled = 4,
  CloudSaveNameNotSet = 8
};

/// Signs the player in to the games service, and opens the one saved game that holds the cloud record.
class GamesServiceController : public Singleton<GamesServiceController> {
 public:
  static constexpr auto isLogedKey = "logKey";

  /// Signs in unless the last attempt failed or was declined.
  void SignInAtStart();
  void SignIn();
  /// Asks the service for a sign-in, unless one is under way.
  void AuthenticateUser();
  void SignOut();
  bool CheckIfUserLogged() const;
  bool LoadLogining() const;
  void SaveLogining(bool status);

  /// Fetches the avatar into `icon`.
  void LoadImage();

  // The saved-game channel. Results come in a later frame, and are dropped with `owner`.

  /// Nothing is opened, and `callback` is not called, while the player is signed out.
  void OpenCloudSave(const Owner* owner, GamesService::MetadataCallback callback,
                     const std::function<void(GamesServiceError)>& errorCallback = {});
  void ReadCloudSave(const Owner* owner, const SavedGameMetadata& game, GamesService::BytesCallback callback);
  void CommitCloudSave(const Owner* owner, const SavedGameMetadata& game, std::string bytes,
                       GamesService::MetadataCallback callback);

  Sprite icon;
  std::string playerName;
  bool isLoadedImage = false;
  static inline Signal<> ChangeImage;
  /// True after a sign-in, which is when the cloud record is read; false after a failed one and after a sign-out.
  static inline Signal<bool> successfulSignIn;

  bool enableSaveGame = true;
  std::string cloudSaveName = BuildSettings::kCloudSaveName;
  DataSource dataSource = DataSource::ReadCacheOrNetwork;
  ConflictResolutionStrategy conflictStrategy = ConflictResolutionStrategy::UseMostRecentlySaved;

 protected:
  void OnStart() override;

 private:
  void SignInCallback(bool success);
  Routine WaitForAvatar();

  bool signingIn_ = false;
  RoutineHandle avatarWait_;
};

}  // namespace pg
