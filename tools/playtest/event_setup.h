#pragma once

#include <vector>

#include "event_variants/event_rules.h"
#include "playtest/session.h"

namespace pg {

/// Writes an event's board and marks its tutorial as done, while the game is not running. Levels are in slot order, 0
/// for an empty slot; the pots named are open. A play script does the same with `board Cactus "4 4 0 5" "6"`.
void SetUpEventBoard(Session& session, const CommonEventLogic::EventRules& rules, const std::vector<int>& beds,
                     const std::vector<int>& pots);

/// Lets the event's scene be entered, while the game is running: where no wait has begun it begins one, and the days
/// still to wait are skipped.
void OpenEvent(CommonEventLogic::EventKind kind);

/// By the name that analytics knows it by; throws a `PlayError` for any other.
const CommonEventLogic::EventRules& EventNamed(std::string_view name);

}  // namespace pg
