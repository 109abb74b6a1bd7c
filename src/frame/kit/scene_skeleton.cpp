/*
 * Lays out a scene's top-level objects and puts the window manager and the toasts on them.
 */
#include "frame/kit/scene_skeleton.h"

namespace pg::ui {

namespace {

constexpr Vec2 kToastAt{0, -300};
// Added to the overlay's own order, since an object is drawn at the sum of its ancestors' orders
// and its own.
constexpr int kToastOrder = 5000;

Object& Band(Object& parent, std::string name, int order, Vec2 at = {}) {
  Object& band = parent.AddChild(std::move(name), at);
  band.order = order;
  return band;
}

}  // namespace

SceneSkeleton BuildSceneSkeleton(Object& scene) {
  Object& scripts = scene.AddChild("scripts");
  Object& world = Band(scene, "world", Order::kWorld);
  Object& hud = Band(scene, "hud", Order::kHud);
  Object& windows = Band(scene, "windows", Order::kWindows);
  Object& overlay = Band(scene, "overlay", Order::kOverlay);
  return {scripts,
          world,
          hud,
          windows,
          overlay,
          scripts.Add<UIManagerSystem>(windows),
          Band(overlay, "toasts", kToastOrder, kToastAt).Add<SpawnPopup>()};
}

}  // namespace pg::ui
