#include "core/cloud/save_manager.h"

#include "core/cloud/check_cloud_and_local_save.h"
#include "core/player_level.h"
#include "core/records/record_format.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "engine/engine.h"
#include "frame/loading/load_scene_system.h"
#include "frame/loading/scene_names.h"
#include "frame/windows/save_trouble_notice.h"
#include "platform/platform.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {
namespace {

using Status = SavedGameRequestStatus;

GamesServiceController& Channel() { return *GamesServiceController::instance; }

}  // namespace

SaveManager::SaveManager(std::vector<CloudShare> shares) : shares_(std::move(shares)) {
  GamesServiceController::successfulSignIn.Connect(this, &SaveManager::OnSignIn);
}

void SaveManager::OnSignIn(bool signedIn) {
  signIn_.emplace();
  state_ = State::Unread;
  if (signedIn) LoadFromCloud();
}

void SaveManager::Update() {
  if (StoredPlayerLevel() < kFirstAutomaticLevel) return;
  timeLeft_ -= Time::delta();
  if (timeLeft_ >= 0) return;
  timeLeft_ = kSaveSeconds;
  SaveToCloud();
}

void SaveManager::SaveDataToCloud() {
  if (instance) instance->SaveToCloud();
}

void SaveManager::SaveToCloud() {
  if (!Channel().CheckIfUserLogged()) return;
  if (state_ == State::Settled) {
    Channel().OpenCloudSave(&*signIn_, std::bind_front(&SaveManager::OnSaveResponse, this));
    return;
  }
  saveHeldBack_ = true;
  if (state_ == State::Unread) LoadFromCloud();
}

void SaveManager::OnSaveResponse(Status status, const SavedGameMetadata& game) {
  if (status != Status::Success) {
    TellCommitTrouble();
    return OnSave.Emit(status);
  }
  if (state_ != State::Settled) {
    saveHeldBack_ = true;
    return;
  }
  if (!Fill()) return Log("The cloud save was abandoned: the local progress is incomplete");
  Channel().CommitCloudSave(this, game, SerializeState(),
                            [this, stamp = totalCloudSaver_.valueOfCloudSavings](Status result, const auto&) {
                              // Only for a copy that the cloud took: a device whose commit failed still matches
                              // what the cloud holds, and must not be asked to choose between two of its own games.
                              if (result == Status::Success) {
                                CheckCloudAndLocalSave::SetLong(stamp);
                                tellCommitTrouble_ = false;
                              } else {
                                TellCommitTrouble();
                              }
                              OnSave.Emit(result);
                            });
}

void SaveManager::TellCommitTrouble() {
  if (!std::exchange(tellCommitTrouble_, false)) return;
  SaveTroubleNotice::Tell("cloud_not_updated", Platform::Get().cloudFolder().trouble(), "cloud/cloud");
}

bool SaveManager::Fill() {
  TotalCloudSaver record = totalCloudSaver_;
  record.valueOfCloudSavings = DateTime::Now().Ticks();
  const bool filled = std::ranges::all_of(shares_, [&](const CloudShare& share) { return share.fill(record); });
  if (!filled || !IsValid(record)) return false;
  totalCloudSaver_ = std::move(record);
  return true;
}

void SaveManager::LoadFromCloud(const ErrorCallback& errorCallback) {
  if (state_ != State::Unread && state_ != State::Settled) return;
  if (Channel().CheckIfUserLogged()) state_ = State::Reading;
  Channel().OpenCloudSave(&*signIn_, std::bind_front(&SaveManager::OnLoadResponse, this), errorCallback);
}

void SaveManager::OnLoadResponse(Status status, const SavedGameMetadata& game) {
  if (status != Status::Success) return LoadCallback(status, {});
  Channel().ReadCloudSave(&*signIn_, game, std::bind_front(&SaveManager::LoadCallback, this));
}

void SaveManager::LoadCallback(Status status, const std::string& bytes) {
  if (status != Status::Success) {
    state_ = State::Unread;
    return OnLoad.Emit(status);
  }
  const std::optional<TotalCloudSaver> record = DeserializeState(bytes);
  if (record) totalCloudSaver_ = *record;
  // An empty or damaged saved game holds nothing to choose, and nothing that a commit could destroy.
  if (record && !bytes.empty() && !CheckCloudAndLocalSave::CheckIfCloudSavingEqualToLocal(*record)) {
    state_ = State::Choosing;
  } else {
    Settle();
  }
  if (record) OnLoad.Emit(status);
}

void SaveManager::Settle() {
  state_ = State::Settled;
  if (std::exchange(saveHeldBack_, false)) SaveToCloud();
}

void SaveManager::KeepLocalProgress() {
  if (!awaitsChoice()) return;
  restoreTrouble_.reset();
  // The player has answered for this cloud copy, whether or not the cloud takes the local game in its place.
  CheckCloudAndLocalSave::SetLong(totalCloudSaver_.valueOfCloudSavings);
  saveHeldBack_ = true;
  tellCommitTrouble_ = true;
  Settle();
}

void SaveManager::LoadProgressFromCloud() {
  if (!awaitsChoice()) return;
  state_ = State::Restoring;
  StartRoutine(Restore());
}

std::optional<std::string> SaveManager::RestoreShares() const {
  Platform& platform = Platform::Get();
  // What waits to be written belongs to the game that is replaced, which a failure must leave whole.
  if (!platform.Flush()) return platform.SaveTrouble();
  Preferences& store = platform.preferences();
  const Preferences::Values before = store.values();
  const int64_t stamp = totalCloudSaver_.valueOfCloudSavings;
  DataFolder& folder = platform.dataFolder();
  std::optional<std::string> trouble;
  {
    const SaveLoadManager::HeldChanges files;
    for (const CloudShare& share : shares_) {
      for (const std::string_view key : share.uncarriedKeys) Saver::DeleteKey(key);
    }
    const bool restored = std::ranges::all_of(shares_, [this](const CloudShare& share) {
      return std::ranges::all_of(share.uncarriedFiles, SaveLoadManager::DeleteFile) && share.restore(totalCloudSaver_);
    });
    if (!restored) {
      trouble = "";
    } else if (!folder.Together(files.changes())) {
      trouble = platform.SaveTrouble();
    }
  }
  // The store comes after the files, which it tells of, and with it the stamp: until that is stored, the record still
  // differs and is offered again. Should the store fail, the files go back.
  if (!trouble) Saver::SetString(CheckCloudAndLocalSave::numberOfCloudSaveLocalKey, std::to_string(stamp));
  if (!trouble && platform.Flush()) {
    folder.Settle();
    return std::nullopt;
  }
  if (!trouble) {
    trouble = platform.SaveTrouble();
    folder.Undo();
  }
  store.DeleteAll();
  for (const auto& [key, value] : before) store.Set(key, value);
  return trouble;
}

Routine SaveManager::Restore() {
  LoadSceneSystem::instance->ShowLoadingScreen(true);
  // The scenes save as they close, so they must be gone before anything is restored.
  Scenes::Get().UnloadAll();
  co_await NextFrame();

  restoreTrouble_ = RestoreShares();
  // Either way what outlives the scenes has been handed the cloud's game, and takes up the stored one again.
  progressReplaced.Emit();

  const SceneLoad restart = Scenes::Get().Load(SceneNames::kPreload);
  co_await restart.task;
  LoadSceneSystem::instance->ShowLoadingScreen(false);
  saveHeldBack_ = false;
  state_ = restoreTrouble_ ? State::Choosing : State::Settled;
}

std::string SaveManager::SerializeState() const { return RecordFormat<TotalCloudSaver>::Encode(totalCloudSaver_); }

std::optional<TotalCloudSaver> SaveManager::DeserializeState(std::string_view bytes) const {
  if (bytes.empty()) return totalCloudSaver_;
  return RecordFormat<TotalCloudSaver>::Decode(bytes);
}

}  // namespace pg
