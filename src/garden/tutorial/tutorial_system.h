#pragma once

#include "engine/engine.h"

namespace pg {

/// Holds the garden's one-time tutorial steps, and tells whether one is on screen. A step is done once its key exists.
class TutorialSystem : public Singleton<TutorialSystem> {
 public:
  /// Builds the steps under `overlay`, pointing at the given buttons.
  TutorialSystem(Object& overlay, Object& accelerationBtn, Object& rewindTimeBtn);

  bool CheckActiveTutorials() const { return windowForClosing && windowForClosing->active(); }
  /// While true, only the button that the step points at may act.
  bool CheckAccelerationRewindActiveTutorial() const;

  // Each shows its step if that is due, and hides it otherwise.
  void CheckIfEarnTutorialCompleted();
  void CheckIfBuyFlowerTutorialCompleted();
  void CheckIfOpenBoxesTutorialCompleted();
  void CheckIfOpenAccelerationTutorialCompleted();
  void CheckIfOpenRewindTutorialCompleted();

  /// Shows a step that belongs to a window which is just opening. It holds all input until the window has settled, then
  /// points at `target`. It goes when `target` is hidden.
  void ShowWindowStep(Object& step, Object& target);
  /// Stores `key` and hides `step`; false if the step had been done before.
  static bool Complete(Object& step, std::string_view key);

  Object& mergeTutorial;
  Object& earnTutorial;
  Object& buyFlowerTutorial;
  Object& openBoxesTutorial;
  Object& spinWOFTutorial;
  Object& openRewindTutorial;
  Object& tryRewindTutorial;
  Object& openAccelerationTutorial;
  Object& tryAccelerationTutorial;
  Object& claimQuestsTutorial;
  /// The step that was shown last.
  Handle<Object> windowForClosing;

 protected:
  void OnStart() override;

 private:
  bool ShowStepIf(Object& step, bool due);
  Routine SpawnGameWindowAfterAnimation(Object& step);
};

}  // namespace pg
