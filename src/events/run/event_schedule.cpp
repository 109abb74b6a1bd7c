#include "events/run/event_schedule.h"

#include "core/saver.h"
#include "engine/log.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/game_analytics_controller.h"

namespace pg::CommonEventLogic {
namespace {

constexpr std::string_view kFruitFirstBranch = "fruit";

// A moment that the clock has since gone back past counts, and is stored again, as now: a clock that once ran ahead
// locks no event for longer than its own wait, nor makes a week longer than seven days.
std::optional<DateTime> Stored(std::string_view key) { return Saver::GetPastDate(key); }

std::optional<DateTime> StoredPlus(std::string_view key, TimeSpan span) {
  const std::optional<DateTime> date = Stored(key);
  return date ? std::optional(*date + span) : std::nullopt;
}

bool HasDate(std::string_view key) { return Saver::GetOfflineIncomeData(key).has_value(); }

bool WaitIsOver(DateTime opening, int hours) {
  const bool over = DateTime::Now() >= opening;
  Log(over ? fmt::format("EVENT IS OPEN прошло {} часов", hours)
           : fmt::format("event is closed {} часов не прошло", hours));
  return over;
}

float WholeSeconds(std::optional<DateTime> from, std::optional<DateTime> to) {
  return from && to ? static_cast<float>((*to - *from).WholeSeconds()) : 0;
}

}  // namespace

bool EventSchedule::CheckOpeningEvent() {
  const bool first = !keys_.firstLaunch.empty() && ComesFirst();
  if (first && !HasFirstLaunch()) Saver::SetOfflineIncomeData(keys_.firstLaunch, DateTime::Now());
  // A run that has begun is open for its week, even while a clock put back reads a moment before its opening.
  if (running()) return WithinWeek();
  if (keys_.firstLaunch.empty()) return ReopenTest();
  if (!first) return StartTimerTest();
  // Only the fruit event goes by its first launch for good.
  return rules_.kind == EventKind::Fruit || !HasStartTimer() ? FirstLaunchTest() : StartTimerTest();
}

bool EventSchedule::MayEnter() {
  if (running() || CheckOpeningEvent()) return true;
  const std::optional<float> wait = WaitForOpening();
  return wait && *wait <= 0;
}

bool EventSchedule::ComesFirst() const {
  const std::string& branch = GameAnalyticsController::instance->eventBranch;
  const bool fruitFirst = std::ranges::equal(
      branch, kFruitFirstBranch, [](unsigned char letter, char lower) { return std::tolower(letter) == lower; });
  return !branch.empty() && fruitFirst == (rules_.kind == EventKind::Fruit);
}

bool EventSchedule::FirstLaunchTest() const {
  if (!WaitIsOver(*FirstOpening() - Skipped(), kHoursToOpenEvent)) return false;
  return !finished() || ReopenTest();
}

// Skipped days do not count here. They still shorten the countdowns, which open the event by themselves.
bool EventSchedule::StartTimerTest() const {
  const std::optional<DateTime> opening = NextOpening();
  if (!opening) Log("fruit event is not finished");
  return opening && WaitIsOver(*opening, kHoursToOpenNextEvent);
}

// An event that has never been played is likewise opened by its countdowns alone.
bool EventSchedule::ReopenTest() const {
  const std::optional<DateTime> opening = NextOpening();
  if (!finished() || !opening) return false;
  const DateTime nextDateSkip = *opening - Skipped();
  Log(nextDateSkip.ToIso() + " nextDateSkip");
  return DateTime::Now() >= nextDateSkip;
}

bool EventSchedule::WithinWeek() const { return DateTime::Now() < WeekEnd(); }

bool EventSchedule::running() const { return HasDate(keys_.firstEntry); }
bool EventSchedule::finished() const { return Saver::HasKey(keys_.finishDate); }
int EventSchedule::eventCount() const { return Saver::GetData(keys_.eventCount); }
bool EventSchedule::HasStartTimer() const { return HasDate(keys_.startTimer); }
bool EventSchedule::HasFirstLaunch() const { return HasDate(keys_.firstLaunch); }

void EventSchedule::SetStartTimer() { Saver::SetOfflineIncomeData(keys_.startTimer, DateTime::Now()); }
void EventSchedule::SkipDay() { Saver::SetData(keys_.daySkip, Saver::GetData(keys_.daySkip) + 1); }

void EventSchedule::RecordFirstEntry() {
  if (running()) return;
  Saver::SetOfflineIncomeData(keys_.firstEntry, DateTime::Now());
  Saver::DeleteKey(keys_.finishDate);
  Saver::SetData(keys_.eventCount, eventCount() + 1);
  GameAnalyticsController::StartEvent(rules_.name, eventCount(), CountTimeFromOpeningToStart());
  AnalyticsHelper::RememberStartGameTime();
}

void EventSchedule::RecordFinish() {
  Saver::SetOfflineIncomeData(keys_.finishDate, DateTime::Now());
  for (const std::string_view key :
       {keys_.firstEntry, keys_.startTimer, keys_.timeInGame, keys_.totalGameTime, keys_.announced, keys_.daySkip}) {
    Saver::DeleteKey(key);
  }
}

std::optional<DateTime> EventSchedule::FirstOpening() const {
  return StoredPlus(keys_.firstLaunch, TimeSpan::FromHours(kHoursToOpenEvent));
}

std::optional<DateTime> EventSchedule::NextOpening() const {
  return StoredPlus(keys_.startTimer, TimeSpan::FromHours(kHoursToOpenNextEvent));
}

TimeSpan EventSchedule::Skipped() const { return TimeSpan::FromDays(Saver::GetData(keys_.daySkip)); }

float EventSchedule::CountTimeTo(std::optional<DateTime> opening) const {
  return std::max(0.0f, WholeSeconds(DateTime::Now() + Skipped(), opening));
}

float EventSchedule::CountTimeToOpening() const { return CountTimeTo(FirstOpening()); }
float EventSchedule::CountTimeToStartTimer() const { return CountTimeTo(NextOpening()); }

std::optional<float> EventSchedule::WaitForOpening() const {
  const std::optional<DateTime> opening = Opening();
  return opening ? std::optional(std::max(0.0f, WholeSeconds(DateTime::Now(), opening))) : std::nullopt;
}

std::optional<DateTime> EventSchedule::Opening() const {
  const std::optional<DateTime> opening = HasFirstLaunch() && !finished() ? FirstOpening() : NextOpening();
  return opening ? std::optional(*opening - Skipped()) : std::nullopt;
}

float EventSchedule::CountTimeToEnd() const { return WholeSeconds(DateTime::Now(), WeekEnd()); }

std::optional<DateTime> EventSchedule::WeekEnd() const {
  return StoredPlus(keys_.firstEntry, TimeSpan::FromDays(kDaysToEndEvent));
}

// Skipped days bring the opening forward, so an entry is never before it.
float EventSchedule::CountTimeFromOpeningToStart() const {
  const std::optional<DateTime> opening = HasStartTimer() ? NextOpening() : FirstOpening();
  const std::optional<DateTime> skipped = opening ? std::optional(*opening - Skipped()) : std::nullopt;
  return std::max(0.0f, WholeSeconds(skipped, Stored(keys_.firstEntry)));
}

float EventSchedule::CountTimeFromStartToNow() const {
  return WholeSeconds(Stored(keys_.firstEntry), DateTime::Now()) / 60;
}

}  // namespace pg::CommonEventLogic
