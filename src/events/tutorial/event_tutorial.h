#pragma once

#include "events/run/event.h"

namespace pg::CommonEventLogic {

/// The steps of an event's first play, and what each allows. Only their completion is stored; the step reached is
/// remembered while the game runs, so that a player who leaves the scene goes on where they left off.
///
/// A grid board goes Buy, Merge, NewLevel, Pot, Income; a timed board goes Buy, Merge, Timer.
class EventTutorial : public Component {
 public:
  enum class Step { Buy, Merge, NewLevel, Pot, Income, Timer, Completed };

  explicit EventTutorial(Event& event);

  Step step() const { return step_; }
  /// A step's panel is on screen.
  bool CheckActiveTutorials() const { return step_ != Step::NewLevel && step_ != Step::Completed; }
  bool BeforeMerge() const { return step_ == Step::Buy || step_ == Step::Merge; }
  bool AllowsPot() const { return !BeforeMerge() && step_ != Step::Timer; }
  bool AllowsBed(bool isTarget) const { return step_ == Step::Completed || (step_ == Step::Merge && isTarget); }

  // Each does nothing outside its own step.
  void CompleteBuyTutorial() { Advance(Step::Buy, Step::Merge); }
  /// Without a new level, no new-level window comes for the tutorial to wait for: a restart has found the merge that
  /// the player had made.
  void CompleteMergeTutorial(bool newLevel = true);
  void ShowSettingInPotTutorial() { Advance(Step::NewLevel, Step::Pot); }
  void CompleteSettingInPotTutorial();
  void CompleteGettingIncomeTutorial() { Advance(Step::Income, Step::Completed); }
  void CompleteTimerTutorial() { Advance(Step::Timer, Step::Completed); }

  /// The steps reached belong to the stored game, and go with it when a restore replaces it.
  static void ForgetReachedSteps() { *reached_ = {}; }

  Signal<> stepChanged;

 private:
  void Advance(Step from, Step to);

  static inline Static<std::array<Step, kEventCycle.size()>> reached_;

  Event& event_;
  Step step_;
};

}  // namespace pg::CommonEventLogic
