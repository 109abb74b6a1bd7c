#pragma once

#include <string_view>

#include "engine/graphics/label.h"
#include "engine/motion/animator.h"
#include "engine/scene/object.h"

namespace pg {

/// A toast: a short text that shows for a while and then removes itself.
class PopupWindow : public Component {
 public:
  PopupWindow();
  void StartAnimation(std::string_view textKey, float timeForWaiting);

 private:
  Routine Live(float seconds);

  Label& description_;
  Animator& animator_;
};

/// Shows the scene's toasts, one at a time.
class SpawnPopup : public Singleton<SpawnPopup> {
 public:
  /// Does nothing while an earlier toast is still there. `at` is from the usual place of toasts.
  void SpawnPopupWithText(std::string_view textKey, float timeForWaiting, Vec2 at = {});
  /// Lifts the toast there is now over `screen`, which came up together with it.
  void RaiseOver(const Object& screen);

  Handle<Object> popupInstance;
};

}  // namespace pg
