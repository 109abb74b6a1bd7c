#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/task.h"
#include "engine/motion/animator.h"
#include "engine/scene/object.h"
#include "frame/loading/scene_names.h"

namespace pg {

/// Switches scenes behind the loading canvas.
class LoadSceneSystem : public Singleton<LoadSceneSystem> {
 public:
  LoadSceneSystem();

  /// Shows the canvas, awaits `loadPrefabs`, loads the scene, hides the canvas and runs `cleanAssets`. A request during
  /// another switch is dropped; when the task fails, the current scene stays.
  void LoadingScene(std::string sceneName, Task<> loadPrefabs = {}, std::function<void()> cleanAssets = {});
  /// For a scene that finds, as it is built, that it cannot be entered any more: the switch goes on to `sceneName`
  /// behind the canvas, so the scene is never seen. Outside a switch, a switch to `sceneName` begins.
  void Redirect(std::string sceneName);
  bool CheckActiveLoadingScreen() const { return canvasPanel_.active(); }
  /// Whether the loading canvas covers the scene, as it does during a switch; what happens then is out of sight.
  static bool LoadingScreenShows() { return instance && instance->CheckActiveLoadingScreen(); }
  /// Whether the player is in `sceneName` to stay: it is the active scene, and no switch is taking them elsewhere. Time
  /// that the player spends on the way out of a scene belongs to the place they are going to.
  static bool PlayerStaysIn(std::string_view sceneName);
  void ShowLoadingScreen(bool status);

 private:
  Routine Switch(std::string sceneName, Task<> loadPrefabs, std::function<void()> cleanAssets);

  Object& canvasPanel_;
  Animator& loadingPrefab_;
  /// Where the switch under way leads, redirections included.
  std::optional<std::string> destination_;
};

/// Opens the new-level window of the garden.
class LoadScene : public Component {
 public:
  explicit LoadScene(Object& window) : mergeWindow(window) {}
  void LoadMergeScene() const { mergeWindow.Show(); }

  Object& mergeWindow;
};

}  // namespace pg
