/*
 * Reads figures back from the analytics journal: the minutes played that the finish reports, and
 * the seconds between an event's opening and its first entry. The first test plays real time in
 * the scene, the second writes dates into the running game's store and calls the schedule
 * directly.
 */
#include <nlohmann/json.hpp>

#include "events/event_fixture.h"

namespace pg::CommonEventLogic {
namespace {

class EventAnalyticsTest : public EventFixture {
 protected:
  /// The parameter of the last report by that name.
  double Figure(std::string_view report, const char* parameter) {
    // The quotes make the search match the whole name and not a longer one that begins alike.
    const std::vector<std::string> lines = Reports(fmt::format("\"{}\"", report));
    if (lines.empty()) throw std::runtime_error(fmt::format("no {}", report));
    return nlohmann::json::parse(lines.back())["parameters"][parameter].get<double>();
  }
};

// Three minutes in focus, with hours in the background between them.
TEST_F(EventAnalyticsTest, TheFinishReportsTheMinutesPlayedAlsoWhenTheWeekRunsOutInTheBackground) {
  for (const bool inBackground : {false, true}) {
    SCOPED_TRACE(inBackground ? "in the background" : "in the scene");
    Begin({});
    Run("wait 120\n pause\n clock +5h\n resume\n wait 60");
    if (inBackground) {
      Run("pause\n clock +7d\n resume");
    } else {
      // The scene counts the week down again as the game comes back.
      const TimeSpan week = TimeSpan::FromDays(EventSchedule::kDaysToEndEvent);
      // Moves the first entry back until one second of the week is left, so the countdown runs out
      // just after the resume.
      Saver::SetOfflineIncomeData(rules().schedule.firstEntry, DateTime::Now() - week + TimeSpan::FromSeconds(1));
      Run("pause\n resume");
    }
    Run("until FinishEventByTimeWindow 3");
    EXPECT_NEAR(Figure("MERGE_EV_FINISH", "MERGE_Ev_game_timer"), 3, 0.1);
  }
}

// Each day skipped brings the opening a day forward.
TEST_F(EventAnalyticsTest, TheFirstEntryCountsTheSecondsFromAnOpeningBroughtForwardBySkippedDays) {
  constexpr int kNever = -1;
  const struct {
    EventKind kind;
    // Fruit opens 36 h after the first launch, the others 48 h after their timer starts, less 24 h
    // a skip. So 20 h with one skip gives 20 - 12 = 8 h, and a Vegetable at 10 h, not yet due,
    // reports 0 instead of a negative time.
    int firstLaunchHoursAgo, startTimerHoursAgo, skips;
    double seconds;
  } cases[] = {
      {Fruit, 40, kNever, 0, 4 * 3600}, {Fruit, 20, kNever, 1, 8 * 3600}, {Cactus, kNever, 30, 1, 6 * 3600},
      {Mushroom, kNever, 48, 0, 0},     {Vegetable, kNever, 25, 1, 3600}, {Vegetable, kNever, 10, 1, 0},
  };
  session->Start();
  for (const auto& each : cases) {
    kind = each.kind;
    const ScheduleKeys& keys = rules().schedule;
    Saver::DeleteKey(keys.firstEntry);
    for (const auto& [key, hours] :
         {std::pair{keys.firstLaunch, each.firstLaunchHoursAgo}, {keys.startTimer, each.startTimerHoursAgo}}) {
      // An event without a key of this sort has nothing to set.
      if (key.empty()) continue;
      hours == kNever ? Saver::DeleteKey(key) : Saver::SetOfflineIncomeData(key, DateTime::Now().AddHours(-hours));
    }
    Saver::SetData(keys.daySkip, each.skips);
    event().schedule.RecordFirstEntry();
    EXPECT_NEAR(Figure("MERGE_EV_START", "MERGE_Ev_time"), each.seconds, 1)
        << RulesOf(each.kind).name << " with " << each.skips << " skipped";
  }
}

}  // namespace
}  // namespace pg::CommonEventLogic
