#include "events/run/event.h"

#include "core/cloud/save_manager.h"
#include "core/saver.h"
#include "events/tutorial/event_tutorial.h"
#include "frame/loading/load_scene_system.h"
#include "garden/income/hard_currency.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/game_analytics_controller.h"
#include "services/analytics/tracked_events.h"

namespace pg::CommonEventLogic {

Event& Event::Of(EventKind kind) { return (*EventCycle::instance)[kind]; }

bool Event::tutorialCompleted() const { return Saver::HasKey(rules.progress.tutorialCompleted); }

int Event::topLevel() const { return std::clamp(Saver::GetData(rules.progress.topLevel), 1, kMaxLevel); }

void Event::UpgradeTopLevel(int level) {
  if (topLevel() >= level || schedule.finished()) return;
  const int reached = topLevel() + 1;
  // In the same frame as the crystals of the step, so that a restart never pays them twice; and here, not in the
  // scene, as a run may end where no scene of it is shown.
  Saver::SetData(rules.progress.topLevel, reached);
  const int crystals = table().levelUpRewardCrystals[reached - 1];
  HardCurrency::SetHardCurrencyValue(crystals);
  ChangeTopLevel.Emit();
  GetLevelUpCoinsReward.Emit(table().levelUpRewardCoins[reached - 1]);
  GetLevelUpCrystalReward.Emit();

  const int attempt = schedule.eventCount();
  GameAnalyticsController::EventLevelUp(rules.name, attempt, reached, schedule.CountTimeFromStartToNow(),
                                        AnalyticsHelper::CountTimeInGame(rules.name));
  GameAnalyticsController::ReportLevel(LevelReport::Complete, reached - 1, attempt, rules.name);
  GameAnalyticsController::ReportLevel(LevelReport::Start, reached, attempt, rules.name);
  SaveManager::SaveDataToCloud();
}

void Event::CompleteTutorial() { Saver::SetFlag(rules.progress.tutorialCompleted); }

int Event::LevelBoughtByCoins() const {
  return std::clamp(table().maxLevelBoughtByCoins[topLevel() - 1], 1, kMaxLevel);
}

int Event::FinishEvent() {
  if (!schedule.running()) return topLevel();
  ending.Emit();
  ReachRipeLevels();
  const int reached = topLevel();
  GameAnalyticsController::FinishEvent(rules.name, schedule.eventCount(), reached, schedule.CountTimeFromStartToNow(),
                                       AnalyticsHelper::CountTimeInGame(rules.name));
  schedule.RecordFinish();
  progress.ResetProgress();
  Of(Following(rules.kind)).schedule.SetStartTimer();
  EventCycle::instance->finished.Emit();
  SaveManager::SaveDataToCloud();
  return reached;
}

bool Event::Ripened(const BedState& bed) const {
  const std::optional<DateTime> weekEnd = schedule.WeekEnd();
  if (!bed.mergeStart || !weekEnd || bed.level < 1 || bed.level > kMaxLevel) return false;
  const DateTime ripe = *bed.mergeStart + TimeSpan::FromSeconds(table().mergeTime[bed.level - 1]);
  return ripe <= std::min(DateTime::Now(), *weekEnd);
}

// A merge that ripened before the week was out is the player's, however late the game learns of it: after a pause or
// a kill, or in the list, which has no board to count it down on. Its level is reached before the run ends.
void Event::ReachRipeLevels() {
  if (!progress.board()) return;
  std::vector<int> ripe;
  for (const BedState& bed : progress.board()->beds) {
    if (Ripened(bed)) ripe.push_back(bed.level);
  }
  // Each raises the top level by one step at most.
  std::ranges::sort(ripe);
  for (const int level : ripe) UpgradeTopLevel(level);
}

EventCycle::EventCycle() {
  for (const EventKind kind : kEventCycle) {
    const EventRules& rules = events_.emplace_back(kind).rules;
    const ScheduleKeys& keys = rules.schedule;
    trackedEvents->push_back({rules.name, rules.scene, keys.firstEntry, keys.eventCount, rules.progress.topLevel,
                              keys.timeInGame, keys.totalGameTime});
  }
  GameAnalyticsController::branchesFixed.Connect(this, &EventCycle::CheckOpenings);
  SaveManager::progressReplaced.Connect(this, [this] {
    Reload();
    EventTutorial::ForgetReachedSteps();
  });
  GameAnalyticsController::fruitEventFinishedBeforeBranches.Connect(
      this, [this] { (*this)[Following(EventKind::Fruit)].schedule.SetStartTimer(); });
}

void EventCycle::OnStart() {
  for (Event& event : events_) event.progress.Load();
}

void EventCycle::Reload() {
  for (Event& event : events_) event.progress.Load();
  CheckOpenings();
}

void EventCycle::CheckOpenings() {
  for (Event& event : events_) event.schedule.CheckOpeningEvent();
}

// Time in the background earns nothing: going there settles the period, and coming back begins a new one for each
// event that the player is not in, or is on the way out of. A window on screen that another holds the keyboard of is
// not in the background.
void EventCycle::OnPause(bool paused) {
  for (Event& event : events_) {
    if (paused) {
      event.progress.CountOfflineIncome();
    } else if (event.progress.board() && !LoadSceneSystem::PlayerStaysIn(event.rules.scene)) {
      event.progress.RememberDate();
    }
  }
}

}  // namespace pg::CommonEventLogic
