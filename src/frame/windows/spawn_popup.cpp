/*
 * Builds, animates and removes the scene's toast. `SpawnPopupWithText` makes a child object and
 * gives it a `PopupWindow`, whose constructor adds the picture, the text and two clips.
 * `StartAnimation` then sets the text and starts `Live`, which waits, plays "Hide" and destroys
 * the object. `popupInstance` refers to that object, and while it does further requests are
 * dropped, not queued.
 */
#include "frame/windows/spawn_popup.h"

#include "frame/kit/kit.h"

namespace pg {

namespace {

constexpr Vec2 kToastSize{900, 200};
// The place of "Hide" in the order of the `Add` calls: "Show" is 0, "Hide" is 1.
constexpr int kHideClip = 1;

}  // namespace

PopupWindow::PopupWindow()
    : description_(ui::Text(object(), "description", "", {0, -4}, kToastSize - Vec2{100, 64}, ui::kLight)),
      animator_(object().Add<Animator>()) {
  Object& toast = object();
  toast.Add<Image>("ui/toast");
  animator_.realTime = true;
  animator_.Add({.name = "Show",
                 .length = 0.3f,
                 .pose =
                     [&toast](float t) {
                       toast.scale = Vec2::All(Lerp(0.6f, 1, Eased(Ease::OutBack, t)));
                       toast.alpha = Eased(Ease::OutQuart, t);
                     },
                 .autoplay = true});
  // `y` is captured here, so the toast must have its place before this component is added.
  animator_.Add({.name = "Hide", .length = 0.3f, .pose = [&toast, y = toast.position.y](float t) {
                   toast.position.y = y - 60 * Eased(Ease::InQuad, t);
                   toast.alpha = 1 - t;
                 }});
}

void PopupWindow::StartAnimation(std::string_view textKey, float timeForWaiting) {
  ui::SetKey(description_, textKey);
  StartLastingRoutine(Live(timeForWaiting));
}

Routine PopupWindow::Live(float seconds) {
  co_await Seconds(seconds);
  animator_.Trigger("Hide");
  // The animator runs in real time, so this wait does too.
  co_await RealSeconds(animator_.ClipLength(kHideClip));
  Destroy(object());
}

void SpawnPopup::SpawnPopupWithText(std::string_view textKey, float timeForWaiting, Vec2 at) {
  if (popupInstance) return;
  popupInstance = object().AddChild("PopupWindow", at, kToastSize);
  // A toast tells of what was just done, so it lies over that and beneath a window or a cut-scene that follows.
  popupInstance->Add<ui::OverOpenWindows>(ui::SceneOf(object()));
  popupInstance->Add<PopupWindow>().StartAnimation(textKey, timeForWaiting);
}

void SpawnPopup::RaiseOver(const Object& screen) {
  if (popupInstance) popupInstance->Get<ui::OverOpenWindows>()->Over(screen);
}

}  // namespace pg
