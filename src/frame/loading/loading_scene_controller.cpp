/*
 * Drives the start-up screen as one coroutine. StartUp loads the flower prefabs, brings up
 * analytics and the remote configuration, waits for the balance table and hands over to
 * ShowProgress, which loads the garden scene and reveals the progress items late in that load. The
 * steps are awaited in turn, so each begins only when the one before it has finished.
 */
#include "frame/loading/loading_scene_controller.h"

#include "core/main_mode_save_load.h"
#include "core/tables/stats_game_data.h"
#include "engine/engine.h"
#include "frame/loading/scene_names.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg {

namespace {

constexpr float kProgressToShow = 0.6f;
constexpr double kLastItemDelay = 0.15;

}  // namespace

Routine LoadingSceneController::StartUp() {
  Log("start loading flowers");
  co_await MainModeSaveLoad::instance->LoadFlowersPrefabs();
  Log("end loading progress");
  Log("start loading remote config");
  screen_.logo.Trigger("Call");
  co_await GameAnalyticsController::instance->DisplayAnalyticsInstanceId();
  Log("end analytics initialisation");
  Log("start loading remote config");
  co_await GameAnalyticsController::instance->StartRemoteConfigNew();
  // The garden cannot be built without its balance table, which the remote configuration chooses.
  while (!StatsGameData::instance->HasFlowerStats()) co_await NextFrame();
  co_await ShowProgress();
}

Routine LoadingSceneController::ShowProgress() {
  const SceneLoad load = Scenes::Get().Load(SceneNames::kGame);
  while (!load.task.done()) {
    Log(fmt::format("{} operation.PercentComplete", load.progress()));
    if (load.progress() >= kProgressToShow) {
      HideOrShowProgressByParameter(true);
      // The last item follows the others by 0.15 seconds; a load that ends during this wait is
      // noticed only after it.
      co_await RealSeconds(kLastItemDelay);
      screen_.progressItems.back()->Show();
    }
    co_await NextFrame();
  }
  Log("LOAD!!!!");
}

void LoadingSceneController::HideOrShowProgressByParameter(bool parameter) {
  for (Object* item : screen_.progressItems) {
    if (item != screen_.progressItems.back()) item->SetActive(parameter);
  }
}

}  // namespace pg
