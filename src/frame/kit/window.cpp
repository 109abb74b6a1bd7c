/*
 * Puts windows together and keeps them in order over one another. MakeWindow hides the root, adds
 * the parts and gives the root a WindowStacking, which raises the window above its open siblings
 * when it opens and makes those beneath transparent; closing undoes both. Orders add up along the
 * ancestors, so DrawOrderOf can compare objects in different branches, and TopmostWindow and
 * OverOpenWindows rest on it.
 */
#include "frame/kit/window.h"

#include <algorithm>
#include <limits>

#include "frame/kit/pictures.h"
#include "frame/windows/close_windows_controller.h"
#include "frame/windows/ui_manager_system.h"
#include "frame/windows/window_spawn_animation.h"

namespace pg::ui {

namespace {

constexpr int kOrdersPerLayer = 3000;
/// What is inside a window may use orders up to this.
constexpr int kOrdersPerWindow = 100;
constexpr float kWidestRibbon = 800;

/// No ad comes between a window and the one that it gives way to, such as the shop.
class InterstitialOnLeaving : public CloseWindowsController {
 protected:
  void OnDisable() override {
    const UIManagerSystem* scene = UIManagerSystem::instance;
    if (!scene || !scene->CheckIfAnyOfWindowIsActive()) CloseWindowsController::OnDisable();
  }
};

}  // namespace

Window MakeWindow(Object& root, const WindowOptions& options) {
  // Hidden before the components go on, so that the window does not count as open while it is
  // being built.
  root.Hide();
  root.order += options.layer * kOrdersPerLayer;
  root.Add<WindowStacking>();

  Object& backdrop = root.AddChild("backdrop", {}, kCanvasSize);
  Shade& shade = backdrop.Add<Shade>(Color{0, 0, 0, 0.7f});
  backdrop.Add<Touchable>();

  Object& panel = root.AddChild("panel", options.at, options.size);
  if (options.frame) panel.Add<Image>("ui/panel");
  if (options.fadeBackground) {
    root.Add<WindowSpawnAnimation>(panel, &shade);
  } else {
    root.Add<WindowSpawnAnimationWithoutFadingBG>(panel);
  }
  if (options.interstitial) root.Add<InterstitialOnLeaving>();

  Window window{root, panel, nullptr, nullptr, nullptr};
  if (options.backKey) {
    window.back = &root.Add<AndroidBackBtn>();
  } else {
    // Beneath the window itself, so that the window's own components are asked first.
    root.AddChild("backKeyStop").Add<BackKeyStop>().object().order = -1;
  }

  // The top right corner, as y grows downwards: (460, -550) for a centred panel of 920 by 1100.
  const Vec2 corner = panel.rect().max * Vec2{1, -1};
  if (!options.title.empty() || options.blankRibbon) {
    // At the default 920 this gives 750 beside a close button; without one, 860 is cut to 800.
    const float width = std::min(options.size.x - (options.closeButton ? 170 : 60), kWidestRibbon);
    window.title = &Ribbon(panel, options.title, {0, corner.y + 24}, width, options.tone);
    window.title->object().parent()->order = 1;
  }
  if (options.closeButton) {
    window.closeBtn = &IconButton(panel, "closeBtn", "ui/close", corner + Vec2{-36, 40}, 124, Tone::Red);
    window.closeBtn->object().order = 2;
    // Copies the `back` pointer, since `window` is a local that is gone by the time of a click.
    window.closeBtn->clicked.Connect(&root, [&root, back = window.back] { back ? back->Close() : root.Hide(); });
  }
  return window;
}

Window AddWindow(Object& parent, std::string name, const WindowOptions& options) {
  return MakeWindow(parent.AddChild(std::move(name)), options);
}

int DrawOrderOf(const Object& object) {
  int order = 0;
  for (const Object* each = &object; each; each = each->parent()) order += each->order;
  return order;
}

const Object& SceneOf(const Object& object) {
  const Object* scene = &object;
  while (scene->parent() && scene->parent()->parent()) scene = scene->parent();
  return *scene;
}

const Object* TopmostWindow(const Object& scene, int below) {
  const Object* window = nullptr;
  int windowOrder = std::numeric_limits<int>::min();
  for (const WindowStacking* stacking : scene.GetAllInChildren<WindowStacking>()) {
    const Object& each = stacking->object();
    const int eachOrder = DrawOrderOf(each);
    if (!each.visible() || eachOrder >= below || eachOrder < windowOrder) continue;
    window = &each;
    windowOrder = eachOrder;
  }
  return window;
}

OverOpenWindows::OverOpenWindows(const Object& scene) {
  if (const Object* window = TopmostWindow(scene)) over_ = const_cast<Object&>(*window);
  Place();
}

void OverOpenWindows::Over(const Object& screen) {
  over_ = const_cast<Object&>(screen);
  Place();
}

void OverOpenWindows::Place() {
  // One less than the next window of the layer gets: over a window at 1200 this lies at 1299, and
  // the next opens at 1300.
  const int order = over_ && over_->visible() ? DrawOrderOf(*over_) + kOrdersPerWindow - 1 : Order::kWindows - 1;
  // Takes off what the ancestors add, so there must be a parent. Under one drawn at 1000, 1299
  // becomes 299.
  object().order = order - DrawOrderOf(*object().parent());
}

void WindowStacking::OnEnable() {
  Object& window = object();
  const int base = window.order;
  for (const Object* other : window.parent()->children()) {
    const auto* stacking = other->Get<WindowStacking>();
    if (other == &window || !stacking || !stacking->running() || other->order >= base + kOrdersPerLayer) continue;
    // With a base of 3000 and open windows at 3000 and 3100, this ends at 200. One in a lower
    // layer, at 0, gives -2900 and changes nothing.
    raisedBy_ = std::max(raisedBy_, other->order + kOrdersPerWindow - base);
  }
  window.order += raisedBy_;
  for (Object* other : window.parent()->children()) {
    const auto* stacking = other->Get<WindowStacking>();
    // One that is transparent already is left to the window that hid it, so that it is not in two
    // lists.
    if (other == &window || !stacking || !stacking->running() || other->order > window.order || other->alpha == 0) {
      continue;
    }
    other->alpha = 0;
    covered_.emplace_back(other);
  }
}

void WindowStacking::OnDisable() {
  // Without this, the raises would pile up over repeated openings.
  object().order -= std::exchange(raisedBy_, 0);
  // One that closes while another covers it is not covered when it opens again.
  object().alpha = 1;
  // Empties the list for the next opening; a handle may have lost its window meanwhile.
  for (const Handle<Object>& other : std::exchange(covered_, {})) {
    if (other) other->alpha = 1;
  }
}

}  // namespace pg::ui
