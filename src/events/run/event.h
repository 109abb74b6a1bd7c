#pragma once

#include <deque>

#include "engine/engine.h"
#include "events/run/event_progress.h"
#include "events/run/event_schedule.h"

namespace pg::CommonEventLogic {

/// One of the week-long events as it stands, in or out of its scene: its calendar, its stored board and its top level.
class Event {
 public:
  static constexpr int kMaxLevel = Limits::kEventLevels;

  explicit Event(EventKind kind) : rules(RulesOf(kind)), schedule(rules), progress(rules) {}
  static Event& Of(EventKind kind);

  const StatsHolder& table() const { return rules.table(); }
  bool tutorialCompleted() const;
  /// Nothing of a run is stored after the finish. The tutorial holds nothing back: what is paid for in it stays paid.
  bool MaySave() const { return !schedule.finished(); }

  /// The highest item level of the run.
  int topLevel() const;
  /// Reports a new item. One above the top level raises that by a single step, and pays the step's rewards: the
  /// crystals here, the event's currency through `GetLevelUpCoinsReward`.
  void UpgradeTopLevel(int level);
  void CompleteTutorial();
  /// The level that the event's currency buys; lower ones are outgrown.
  int LevelBoughtByCoins() const;

  /// Ends the run and begins the next event's wait, and returns the top level that the run reached. Does nothing
  /// unless the event is running.
  int FinishEvent();
  /// Whether a bed's timed merge ripened by now and within the week, and so counts for the run however late the game
  /// learns of it.
  bool Ripened(const BedState& bed) const;

  const EventRules& rules;
  EventSchedule schedule;
  EventProgress progress;

  /// The run is about to end: a board on screen completes the merges that have ripened.
  Signal<> ending;
  Signal<> ChangeTopLevel;
  Signal<double> GetLevelUpCoinsReward;
  /// The crystals of the step are paid by then; it carries no amount, as nothing is left to pay.
  Signal<> GetLevelUpCrystalReward;

 private:
  void ReachRipeLevels();
};

/// Holds the events for the whole run of the game.
class EventCycle : public Singleton<EventCycle> {
 public:
  EventCycle();

  Event& operator[](EventKind kind) { return events_[static_cast<int>(kind)]; }

  /// An event has finished.
  Signal<> finished;

 protected:
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override { OnPause(true); }

 private:
  /// Takes up keys and record files that have been rewritten.
  void Reload();
  void CheckOpenings();

  std::deque<Event> events_;
};

}  // namespace pg::CommonEventLogic
