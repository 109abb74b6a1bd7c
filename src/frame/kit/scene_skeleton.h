#pragma once

#include "frame/windows/spawn_popup.h"
#include "frame/windows/ui_manager_system.h"

namespace pg::ui {

/// What every scene starts from, back to front.
struct SceneSkeleton {
  Object& scripts;
  Object& world;
  Object& hud;
  /// Every child is a window: while one is active, the scene counts as covered.
  Object& windows;
  /// Above the windows, for tutorial steps and effects.
  Object& overlay;
  /// On `scripts`.
  UIManagerSystem& manager;
  SpawnPopup& toasts;
};

SceneSkeleton BuildSceneSkeleton(Object& scene);

}  // namespace pg::ui
