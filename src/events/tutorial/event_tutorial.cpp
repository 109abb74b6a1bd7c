#include "events/tutorial/event_tutorial.h"

#include <algorithm>

#include "core/cloud/save_manager.h"

namespace pg::CommonEventLogic {

namespace {

using Step = EventTutorial::Step;

/// Where a player who left the scene, or the game, comes back in. The new-level window that they left is not shown
/// again, and a purchase that the board holds is not asked for again.
Step Resumed(const Event& event, Step reached) {
  if (event.tutorialCompleted()) return Step::Completed;
  const std::optional<BoardState>& board = event.progress.board();
  // A new run's board.
  if (!board) return Step::Buy;
  const auto items = std::ranges::count_if(board->beds, [](const BedState& bed) { return bed.level > 0; });
  const bool bought = items > std::ssize(event.rules.board.firstItems);
  if (reached == Step::Buy && bought) return Step::Merge;
  return reached == Step::NewLevel ? Step::Pot : reached;
}

}  // namespace

EventTutorial::EventTutorial(Event& event)
    : event_(event), step_(Resumed(event, (*reached_)[static_cast<int>(event.rules.kind)])) {}

void EventTutorial::CompleteMergeTutorial(bool newLevel) {
  if (!BeforeMerge()) return;
  if (event_.rules.board.kind == BoardKind::Timed) return Advance(step_, Step::Timer);
  Advance(step_, newLevel ? Step::NewLevel : Step::Pot);
}

void EventTutorial::CompleteSettingInPotTutorial() {
  ShowSettingInPotTutorial();
  Advance(Step::Pot, Step::Income);
}

void EventTutorial::Advance(Step from, Step to) {
  if (step_ != from) return;
  step_ = (*reached_)[static_cast<int>(event_.rules.kind)] = to;
  stepChanged.Emit();
  if (to != Step::Completed) return;
  event_.CompleteTutorial();
  SaveManager::SaveDataToCloud();
}

}  // namespace pg::CommonEventLogic
