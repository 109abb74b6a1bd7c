#pragma once

#include <functional>
#include <vector>

#include "core/cloud/cloud_share.h"
#include "engine/scene/object.h"
#include "services/games_service_controller.h"

namespace pg {

/// Copies the whole progress to the cloud, reads it back after a sign-in, and restores it when the player asks.
///
/// The cloud copy may be another device's newer progress, so after a sign-in nothing is committed until a read has been
/// answered and, if the copy differs, the player has chosen between it and the local state.
class SaveManager : public Singleton<SaveManager> {
 public:
  using ErrorCallback = std::function<void(GamesServiceError)>;

  static constexpr int kFirstAutomaticLevel = 3;
  static constexpr float kFirstSaveSeconds = 60;
  static constexpr float kSaveSeconds = 30;

  /// The shares are filled and restored in the order given.
  explicit SaveManager(std::vector<CloudShare> shares);

  /// Call after a change worth keeping has been stored locally.
  static void SaveDataToCloud();
  void SaveToCloud();
  void LoadFromCloud(const ErrorCallback& errorCallback = {});

  /// The record last read differs from the local state, and waits for one of the two answers below.
  bool awaitsChoice() const { return state_ == State::Choosing; }
  /// Closes the scenes, writes the record over the local state and starts the game again from its first scene.
  void LoadProgressFromCloud();
  void KeepLocalProgress();
  /// Why the last restore left the stored game as it was, while the choice is offered again; nothing otherwise.
  const std::optional<std::string>& restoreTrouble() const { return restoreTrouble_; }

  /// The record last filled or read.
  const TotalCloudSaver& totalCloudSaver() const { return totalCloudSaver_; }
  std::string SerializeState() const;
  /// The record in memory for no bytes; nothing for bytes that are no valid cloud record.
  std::optional<TotalCloudSaver> DeserializeState(std::string_view bytes) const;

  Signal<SavedGameRequestStatus> OnSave;
  Signal<SavedGameRequestStatus> OnLoad;
  /// A restore has written the cloud's game over the stored one, and the first scene is about to be loaded again. What
  /// outlives the scenes and holds a piece of the stored game in memory takes it up again here.
  static inline Signal<> progressReplaced;

 protected:
  void Update() override;

 private:
  enum class State { Unread, Reading, Choosing, Restoring, Settled };

  void OnSignIn(bool signedIn);
  void OnSaveResponse(SavedGameRequestStatus status, const SavedGameMetadata& game);
  void OnLoadResponse(SavedGameRequestStatus status, const SavedGameMetadata& game);
  void LoadCallback(SavedGameRequestStatus status, const std::string& bytes);
  bool Fill();
  /// Tells the player, once after they chose to keep the local game, that the cloud did not take it.
  void TellCommitTrouble();
  void Settle();
  /// Writes the whole record over the stored game, or nothing of it; returns why it could not, when it could not.
  std::optional<std::string> RestoreShares() const;
  Routine Restore();

  std::vector<CloudShare> shares_;
  TotalCloudSaver totalCloudSaver_;
  State state_ = State::Unread;
  /// Ends with the sign-in, and with it the answers still to come.
  std::optional<Owner> signIn_{std::in_place};
  bool saveHeldBack_ = false;
  bool tellCommitTrouble_ = false;
  std::optional<std::string> restoreTrouble_;
  float timeLeft_ = kFirstSaveSeconds;
};

}  // namespace pg
