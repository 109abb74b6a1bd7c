#include "events/tutorial/event_tutorial.h"

#include "core/cloud/save_manager.h"

namespace pg::CommonEventLogic {

EventTutorial::EventTutorial(Event& event)
    : event_(event), step_(event.tutorialCompleted() ? Step::Completed : Step::Buy) {}

void EventTutorial::CompleteMergeTutorial() {
  if (BeforeMerge()) Advance(step_, event_.rules.board.kind == BoardKind::Timed ? Step::Timer : Step::NewLevel);
}

void EventTutorial::CompleteSettingInPotTutorial() {
  ShowSettingInPotTutorial();
  Advance(Step::Pot, Step::Income);
}

void EventTutorial::Advance(Step from, Step to) {
  if (step_ != from) return;
  step_ = to;
  stepChanged.Emit();
  if (to != Step::Completed) return;
  event_.CompleteTutorial();
  completed.Emit();
  SaveManager::SaveDataToCloud();
}

}  // namespace pg::CommonEventLogic
