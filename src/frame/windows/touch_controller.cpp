/*
 * Shows the window on a click of the object's `Touchable`, which must already be there, unless the
 * scene's tutorial hook holds this button or several touches are down.
 */
#include "frame/windows/touch_controller.h"

#include "engine/ui/input.h"
#include "frame/windows/ui_manager_system.h"

namespace pg {

TouchController::TouchController(Object& window) : mainWindow(window) {
  object().Get<Touchable>()->clicked.Connect(this, &TouchController::OpenWindow);
}

void TouchController::OpenWindow() {
  const UIManagerSystem* scene = UIManagerSystem::instance;
  const bool held = scene && scene->tutorialHoldsButton && scene->tutorialHoldsButton(*this);
  if (!held && Input::Get().touchCount() <= 1 && mainWindow) mainWindow->Show();
}

}  // namespace pg
