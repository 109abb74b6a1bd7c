#pragma once

#include <ostream>
#include <vector>

#include "event_variants/event_rules.h"
#include "playtest/session.h"

namespace pg {

/// Plays an event by real input as a steady player would: it merges whatever it can, keeps its best item in the first
/// pot, buys with the event's currency, and otherwise taps the pot. It makes one move a second, and uses no videos and
/// no crystals.
class EventBot {
 public:
  EventBot(Session& session, CommonEventLogic::EventKind kind) : session_(session), kind_(kind) {}

  /// From the garden straight into the event's scene, opening it first with day skips if it is closed.
  void Enter();
  /// Plays until the top level is reached; false when `hours` of play were not enough.
  bool PlayToLevel(int level, double hours);
  /// The seconds of play at which each level was reached, from level 1.
  const std::vector<double>& levelTimes() const { return levelTimes_; }

 private:
  Session& session_;
  CommonEventLogic::EventKind kind_;
  std::vector<double> levelTimes_;
};

/// Plays one event, or each if `name` is empty, to its last level and prints the times. False if one falls outside the
/// hours that an event is meant to take.
bool ReportEventPacing(std::string_view name, std::uint64_t seed, std::ostream& output);

}  // namespace pg
