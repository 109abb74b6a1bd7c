#pragma once

#include "engine/scene/object.h"

namespace pg {

/// Asks whether the player wants to leave the game.
class ExitGameWindow : public Component {
 public:
  ExitGameWindow();
  void QuitTheGame();
};

/// Adds the window to the scene and has the scene's back key open it.
void AddExitGameWindow(Object& windowsParent);

}  // namespace pg
