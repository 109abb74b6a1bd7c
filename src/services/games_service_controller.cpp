/*
 * Carries the player's sign-in from the request to its result, and hands saved-game requests to
 * the games service. The service is initialized at the start, before the first sign-in attempt.
 * The answer comes back in SignInCallback, which stores it for the next start, begins the avatar
 * wait and tells the listeners of successfulSignIn.
 */
#include "services/games_service_controller.h"

#include "core/saver.h"
#include "platform/services/outside_services.h"

namespace pg {
namespace {

GamesService& Service() { return *OutsideServices::Get().games; }

}  // namespace

void GamesServiceController::OnStart() {
  Service().Initialize(enableSaveGame);
  SignInAtStart();
}

void GamesServiceController::SignInAtStart() {
  if (LoadLogining()) SignIn();
}

void GamesServiceController::SignIn() {
  if (!CheckIfUserLogged()) AuthenticateUser();
}

void GamesServiceController::AuthenticateUser() {
  // The exchange sets the flag and yields its old value in one step, so a second request made
  // before the answer arrives ends here.
  if (std::exchange(signingIn_, true)) return;
  Service().Authenticate(Guard(this, [this](bool success) { SignInCallback(success); }));
}

void GamesServiceController::SignInCallback(bool success) {
  // Cleared before the signal goes out, so a listener may ask for another sign-in at once.
  signingIn_ = false;
  SaveLogining(success);
  if (success) {
    LoadImage();
    playerName = Service().UserName();
  }
  successfulSignIn.Emit(success);
}

void GamesServiceController::SignOut() {
  // Ends the polling, or an avatar could still arrive and raise ChangeImage after the sign-out.
  avatarWait_.Stop();
  Service().SignOut();
  successfulSignIn.Emit(false);
}

bool GamesServiceController::CheckIfUserLogged() const { return Service().IsAuthenticated(); }

// Only the exact text "False" holds the sign-in back; any other value lets it go ahead.
bool GamesServiceController::LoadLogining() const { return Saver::GetString(isLogedKey) != "False"; }

void GamesServiceController::SaveLogining(bool status) { Saver::SetString(isLogedKey, status ? "True" : "False"); }

void GamesServiceController::LoadImage() {
  if (OutsideServices::Get().web.IsReachable() && !avatarWait_.running()) avatarWait_ = StartRoutine(WaitForAvatar());
}

Routine GamesServiceController::WaitForAvatar() {
  // The avatar may not be there yet, so it is asked for once a frame.
  while (!Service().Avatar()) {
    isLoadedImage = false;
    co_await NextFrame{};
  }
  icon = Service().Avatar();
  isLoadedImage = true;
  ChangeImage.Emit();
}

void GamesServiceController::OpenCloudSave(const Owner* owner, GamesService::MetadataCallback callback,
                                           const std::function<void(GamesServiceError)>& errorCallback) {
  int errors = 0;
  if (!CheckIfUserLogged()) errors |= static_cast<int>(GamesServiceError::NotAuthenticated);
  if (cloudSaveName.find_first_not_of(" \t") == std::string::npos) {
    errors |= static_cast<int>(GamesServiceError::CloudSaveNameNotSet);
  }
  // The flags are joined into one value: signed out with a blank name gives 2 | 8 = 10, so
  // errorCallback must test bits rather than compare.
  if (errorCallback && errors != 0) errorCallback(static_cast<GamesServiceError>(errors));
  if (!CheckIfUserLogged()) return;
  Service().OpenWithAutomaticConflictResolution(cloudSaveName, dataSource, conflictStrategy,
                                                Guard(owner, std::move(callback)));
}

void GamesServiceController::ReadCloudSave(const Owner* owner, const SavedGameMetadata& game,
                                           GamesService::BytesCallback callback) {
  Service().ReadBinaryData(game, Guard(owner, std::move(callback)));
}

void GamesServiceController::CommitCloudSave(const Owner* owner, const SavedGameMetadata& game, std::string bytes,
                                             GamesService::MetadataCallback callback) {
  Service().CommitUpdate(game, std::move(bytes), Guard(owner, std::move(callback)));
}

}  // namespace pg
