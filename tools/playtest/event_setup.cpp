/*
 * Prepares events for play in two ways: by writing a board into the save before the game starts,
 * or by moving a running event's schedule on until it may be entered.
 */
#include "playtest/event_setup.h"

#include "core/saver.h"
#include "events/run/event.h"

namespace pg {

using namespace CommonEventLogic;

void SetUpEventBoard(Session& session, const EventRules& rules, const std::vector<int>& beds,
                     const std::vector<int>& pots) {
  BoardState board = rules.NewBoard();
  if (session.running()) throw PlayError("the game is running");
  if (beds.size() > board.beds.size() || pots.size() > board.pots.size()) throw PlayError("too many slots");
  // Beds past the end of the list are emptied: `{4, 4}` leaves 4, 4, 0, 0 and so on. Pots past
  // theirs keep what the new board gave them.
  for (std::size_t i = 0; i < board.beds.size(); ++i) board.beds[i].level = i < beds.size() ? beds[i] : 0;
  for (std::size_t i = 0; i < pots.size(); ++i) board.pots[i] = {pots[i], true};
  session.WithPreferences([&](Preferences&) {
    Saver::SetFlag(rules.progress.tutorialCompleted);
    rules.files.save(board, false);
  });
}

void OpenEvent(EventKind kind) {
  EventSchedule& schedule = Event::Of(kind).schedule;
  if (!schedule.WaitForOpening()) schedule.SetStartTimer();
  while (!schedule.MayEnter()) schedule.SkipDay();
}

const EventRules& EventNamed(std::string_view name) {
  for (const EventKind kind : kEventCycle) {
    if (RulesOf(kind).name == name) return RulesOf(kind);
  }
  throw PlayError(fmt::format("there is no event {}", name));
}

}  // namespace pg
