#pragma once

#include <optional>

#include "event_variants/event_rules.h"

namespace pg::CommonEventLogic {

/// The calendar of one event: when it opens, and when its week began and ends. All of it lives in the preference store.
class EventSchedule {
 public:
  static constexpr int kHoursToOpenEvent = 36;
  static constexpr int kHoursToOpenNextEvent = 48;
  static constexpr int kDaysToEndEvent = 7;

  explicit EventSchedule(const EventRules& rules) : rules_(rules), keys_(rules.schedule) {}

  /// Whether the event is open: a run that has begun is, for its week, and otherwise the event's own test says. The
  /// first call for a player's first event notes the first launch.
  bool CheckOpeningEvent();
  /// Whether its scene may be entered now: the run goes on (a week that is over ends in the scene), or a new one may
  /// begin because the test above says so or because the countdown to the opening is over.
  bool MayEnter();
  /// Entered, and not finished yet, even if the week is over.
  bool running() const;
  /// From the finish until the next run's first entry.
  bool finished() const;
  int eventCount() const;
  bool HasStartTimer() const;
  bool HasFirstLaunch() const;

  /// Begins the wait for the opening.
  void SetStartTimer();
  void SkipDay();
  /// Begins the week, unless it has begun.
  void RecordFirstEntry();
  void RecordFinish();

  // Whole seconds; each is 0 while the date that it counts from is missing.
  /// Until the first opening, less the skipped days; never below 0.
  float CountTimeToOpening() const;
  /// Until the opening that the start timer brings, less the skipped days; never below 0.
  float CountTimeToStartTimer() const;
  /// What the countdowns to the opening start from: one of the two above, or none while the event waits for the one
  /// before it.
  std::optional<float> WaitForOpening() const;
  /// The moment that wait ends.
  std::optional<DateTime> Opening() const;
  /// Negative once the week is over.
  float CountTimeToEnd() const;
  /// The moment the week ends; none before the first entry.
  std::optional<DateTime> WeekEnd() const;
  /// From the opening, less the skipped days, to the first entry; never below 0.
  float CountTimeFromOpeningToStart() const;
  /// In minutes.
  float CountTimeFromStartToNow() const;

 private:
  bool ComesFirst() const;
  bool FirstLaunchTest() const;
  bool StartTimerTest() const;
  bool ReopenTest() const;
  bool WithinWeek() const;
  std::optional<DateTime> FirstOpening() const;
  std::optional<DateTime> NextOpening() const;
  TimeSpan Skipped() const;
  float CountTimeTo(std::optional<DateTime> opening) const;

  const EventRules& rules_;
  const ScheduleKeys& keys_;
};

}  // namespace pg::CommonEventLogic
