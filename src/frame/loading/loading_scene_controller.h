#pragma once

#include "frame/loading/loading_screen.h"

namespace pg {

/// Takes the game from the start-up screen into the garden.
class LoadingSceneController : public Component {
 public:
  LoadingSceneController() : screen_(BuildStartScreen(object())) {}

  /// Shows or hides every progress item but the last.
  void HideOrShowProgressByParameter(bool parameter);

 protected:
  void OnStart() override { StartRoutine(StartUp()); }

 private:
  Routine StartUp();
  Routine ShowProgress();

  StartScreen screen_;
};

}  // namespace pg
