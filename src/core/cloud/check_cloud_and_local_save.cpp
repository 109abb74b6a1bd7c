/*
 * Keeps the stamp that ties the local progress to a cloud record, and opens the choice while the
 * save manager waits for one. Equal stamps mean that the cloud holds the game already on this
 * device.
 */
#include "core/cloud/check_cloud_and_local_save.h"

#include "core/cloud/cloud_window.h"
#include "core/cloud/save_manager.h"
#include "core/constants_values.h"
#include "core/player_level.h"
#include "core/saver.h"
#include "frame/kit/window.h"
#include "frame/loading/load_scene_system.h"
#include "platform/platform.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {

int64_t CheckCloudAndLocalSave::GetLong() {
  // A text that is no integer counts as 0, like a missing stamp.
  return ParseInteger(Saver::GetString(numberOfCloudSaveLocalKey)).value_or(0);
}

void CheckCloudAndLocalSave::SetLong(int64_t stamp) {
  Saver::SetString(numberOfCloudSaveLocalKey, LongToString(stamp));
  Platform::Get().Flush();
}

bool CheckCloudAndLocalSave::CheckIfCloudSavingEqualToLocal(const TotalCloudSaver& cloud) {
  return cloud.valueOfCloudSavings == GetLong();
}

CheckCloudAndLocalSave::CheckCloudAndLocalSave(Object& windows)
    : chooseLocalOrCloudWindow_(ui::AddWindow<CloudWindow>(windows, "CloudWindow")) {}

void CheckCloudAndLocalSave::Update() {
  // Tested at each update. The check for an active window keeps an open one from being filled
  // again, and a choice that returns after a failed restore opens it anew.
  if (SaveManager::instance->awaitsChoice() && !chooseLocalOrCloudWindow_.object().active() &&
      !LoadSceneSystem::LoadingScreenShows()) {
    SpawnCanvasForLoadingCloudData();
  }
}

void CheckCloudAndLocalSave::SpawnCanvasForLoadingCloudData() {
  const TotalCloudSaver& cloud = SaveManager::instance->totalCloudSaver();
  chooseLocalOrCloudWindow_.SpawnCloudWindow(
      {std::max(cloud.currentLevelCloud, 1), cloud.totalSoftCoins, cloud.resetCount},
      {StoredPlayerLevel(), Saver::GetDouble(ConstantsValues::totalSoftValueKey),
       Saver::GetData(ConstantsValues::resetCountValueKey)});
}

}  // namespace pg
