/*
 * Takes the player from scene to scene behind a canvas that the constructor builds once.
 * LoadingScene records the destination and starts Switch, a coroutine that awaits the prefabs,
 * loads the scene and hides the canvas again. Redirect changes destination_ while Switch runs, and
 * Switch goes on loading until the scene it loaded last is the destination.
 */
#include "frame/loading/load_scene_system.h"

#include "engine/engine.h"
#include "frame/loading/loading_screen.h"
#include "frame/windows/android_back_btn.h"

namespace pg {

namespace {

constexpr double kCanvasSeconds = 0.75;

}  // namespace

LoadSceneSystem::LoadSceneSystem()
    : canvasPanel_(object().AddChild("canvasPanel", {}, kCanvasSize)),
      loadingPrefab_(BuildLoadingCanvas(canvasPanel_)) {
  canvasPanel_.order = Order::kLoading;
  canvasPanel_.Add<Touchable>();
  canvasPanel_.Add<BackKeyStop>();
  canvasPanel_.Hide();
}

void LoadSceneSystem::LoadingScene(std::string sceneName, Task<> loadPrefabs, std::function<void()> cleanAssets) {
  if (CheckActiveLoadingScreen()) return;
  ShowLoadingScreen(true);
  // Copied, since the name itself moves into the routine below. Until Switch resets it, a set
  // destination_ means that a switch is under way.
  destination_ = sceneName;
  StartLastingRoutine(Switch(std::move(sceneName), std::move(loadPrefabs), std::move(cleanAssets)));
}

void LoadSceneSystem::ShowLoadingScreen(bool status) {
  canvasPanel_.SetActive(status);
  if (status) loadingPrefab_.Trigger("Idle");
}

void LoadSceneSystem::Redirect(std::string sceneName) {
  if (!destination_) return LoadingScene(std::move(sceneName));
  destination_ = std::move(sceneName);
}

bool LoadSceneSystem::PlayerStaysIn(std::string_view sceneName) {
  if (Scenes::Get().activeName() != sceneName) return false;
  // On a switch from A to B, A is still the active scene at first, yet the destination B already
  // makes this false for A.
  return !instance || !instance->destination_ || *instance->destination_ == sceneName;
}

Routine LoadSceneSystem::Switch(std::string sceneName, Task<> loadPrefabs, std::function<void()> cleanAssets) {
  co_await loadPrefabs;
  if (loadPrefabs.failed()) {
    destination_.reset();
    ShowLoadingScreen(false);
    co_return;
  }
  co_await RealSeconds(kCanvasSeconds);
  SceneLoad load = Scenes::Get().Load(sceneName);
  co_await load.task;
  // A scene that turned the player away as it was built has changed the destination.
  for (std::string loaded = std::move(sceneName); *destination_ != loaded && !load.task.failed();) {
    loaded = *destination_;
    load = Scenes::Get().Load(loaded);
    co_await load.task;
  }
  destination_.reset();
  ShowLoadingScreen(false);
  if (cleanAssets && !load.task.failed()) cleanAssets();
}

}  // namespace pg
