/*
 * Decides whether a press of the back key closes the window, and reports the press as handled
 * either way.
 */
#include "frame/windows/android_back_btn.h"

#include "frame/windows/ui_manager_system.h"

namespace pg {

void AndroidBackBtn::ExitWindow() {
  if (!childWindow || !childWindow->active()) object().Hide();
}

void AndroidBackBtn::Close() { action ? action() : ExitWindow(); }

bool AndroidBackBtn::OnBack() {
  const UIManagerSystem* scene = UIManagerSystem::instance;
  // Without a UIManagerSystem there is no tutorial to ask about, so the key is not held back on
  // that account.
  const bool tutorial = waitsForTutorial && scene && scene->CheckActiveTutorials();
  if (!tutorial && !(held && held())) Close();
  return true;
}

}  // namespace pg
