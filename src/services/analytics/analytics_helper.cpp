#include "services/analytics/analytics_helper.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/constants_values.h"
#include "core/saver.h"
#include "services/analytics/tracked_events.h"

namespace pg {
namespace {

using namespace ConstantsValues;

/// In the order of IncomeSource.
constexpr std::array kIncomeKeys{totalCountOfflineIncomeKey, totalCountTapIncomeKey,    totalCountLevelUpRewardKey,
                                 totalCountRewindIncomeKey,  totalCountFlowerIncomeKey, totalCountWOFIncomeKey};

const char* KeyOf(IncomeSource source) { return kIncomeKeys[static_cast<int>(source)]; }

// The total is stored in minutes, and counted in whole seconds: a sixtieth added to a float of some thousand minutes
// at every second rounds the same way each time, and a run's ten hours came out minutes short. Any whole second of a
// week's run is read back exactly from the nearest float, and so is the nearest second of a total stored before.
int64_t StoredSeconds(const TrackedEvent& event) {
  return std::llround(Saver::GetFloatData(event.totalMinutesKey) * 60.0);
}

float MinutesPlayed(const TrackedEvent& event) {
  const auto mark = Saver::GetOfflineIncomeData(event.runningMarkKey);
  return static_cast<float>((StoredSeconds(event) + (mark ? SecondsSince(*mark) : 0)) / 60.0);
}

/// Adds the whole seconds of the stretch under way to the event's total, and begins the stretch after them.
void CountStretch(const TrackedEvent& event) {
  const auto mark = Saver::GetOfflineIncomeData(event.runningMarkKey);
  if (!mark || !Saver::HasKey(event.startKey)) return;
  const int64_t seconds = SecondsSince(*mark);
  if (seconds == 0) return;
  Saver::SetFloatData(event.totalMinutesKey, static_cast<float>((StoredSeconds(event) + seconds) / 60.0));
  Saver::SetOfflineIncomeData(event.runningMarkKey, mark->AddSeconds(static_cast<double>(seconds)));
}

void CountGameDay() {
  const DateTime now = DateTime::Now();
  if (Saver::HasKey(gameDayKey) && Saver::GetTheLastDailyQuestData(lastDameDateKey) == now.Date()) return;
  Saver::SetTheLastDailyQuestData(lastDameDateKey, now);
  Saver::SetData(gameDayKey, std::min(AnalyticsHelper::GameDay(), std::numeric_limits<int>::max() - 1) + 1);
}

}  // namespace

// A clock put back counts as no time. The instant is not moved: the event schedule reads the same keys as they are.
float MinutesSinceStored(std::string_view key) {
  const auto instant = Saver::GetOfflineIncomeData(key);
  return instant ? static_cast<float>(SecondsSince(*instant)) / 60 : 0;
}

int AnalyticsHelper::GameDay() { return Saver::GetData(gameDayKey); }

double AnalyticsHelper::TotalIncome(IncomeSource source) { return Saver::GetDouble(KeyOf(source)); }

void AnalyticsHelper::AddIncome(IncomeSource source, double coins) {
  Saver::SetDouble(KeyOf(source), TotalIncome(source) + coins);
}

void AnalyticsHelper::ClearData() {
  for (const char* key : kIncomeKeys) Saver::SetDouble(key, 0);
}

void AnalyticsHelper::RememberStartGameTime() {
  for (const TrackedEvent& event : *trackedEvents) {
    if (Saver::HasKey(event.startKey)) Saver::SetOfflineIncomeData(event.runningMarkKey, DateTime::Now());
  }
}

float AnalyticsHelper::CountTimeInGame(std::string_view eventName) {
  const auto event = std::ranges::find(*trackedEvents, eventName, &TrackedEvent::name);
  return event != trackedEvents->end() ? MinutesPlayed(*event) : 0;
}

void AnalyticsHelper::OnStart() {
  CountGameDay();
  for (const char* key : kIncomeKeys) Saver::SetDouble(key, Saver::GetDouble(key));
  RememberStartGameTime();
  // The whole seconds of a stretch go into the total as they pass, so that a kill loses no more than the last moment
  // of it: the next start begins a stretch of its own.
  Saver::Gather().Connect(this, [] {
    for (const TrackedEvent& event : *trackedEvents) CountStretch(event);
  });
}

// A phone's game in focus is a desktop's game on screen, whichever window holds the keyboard.
void AnalyticsHelper::OnPause(bool paused) {
  if (!paused) return RememberStartGameTime();
  for (const TrackedEvent& event : *trackedEvents) {
    if (!Saver::HasKey(event.startKey)) continue;
    CountStretch(event);
    Saver::DeleteKey(event.runningMarkKey);
  }
}

}  // namespace pg
