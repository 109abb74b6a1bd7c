#include "progression/offline/offline_income.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <sstream>

#include "core/cloud/save_manager.h"
#include "core/constants_values.h"
#include "core/saver.h"
#include "garden/income/soft_currency.h"
#include "progression/level/level_controller.h"
#include "services/analytics/analytics_helper.h"
#include "services/notification_controller.h"

namespace pg {
namespace {

constexpr int kLongestUnpaidSeconds = 60;
/// From here on an absence pays the level's cap.
constexpr int kCapSeconds = 7200;
constexpr int kLongestStreak = OfflineIncome::offlineCoefData.size();

/// Each holds the start of an accrual that runs while the game is played elsewhere than where the income comes from:
/// the garden's coins and boxes, then each event's pots.
constexpr auto kAccrualKeys = [] {
  using ConstantsValues::eventExitDateKeys;
  std::array<std::string_view, 2 + eventExitDateKeys.size()> keys{ConstantsValues::softExitDateKey,
                                                                  ConstantsValues::boxExitDateKey};
  std::ranges::copy(eventExitDateKeys, keys.begin() + 2);
  return keys;
}();

/// A game that ended without a quit left its accruals running. Each goes on from now with the time it ran in play,
/// as after a quit where play stopped, so that the time closed is never an accrual's but the offline income's alone,
/// whatever the clock did meanwhile. Without the time of leaving, when play stopped is not known, and the accruals
/// begin again: better a visit unpaid than the time closed paid at the pots' rate.
void ResumeAccrualsWherePlayStopped(std::optional<DateTime> lastTimeInGame, DateTime now) {
  for (const std::string_view key : kAccrualKeys) {
    const std::optional<DateTime> start = Saver::GetOfflineIncomeData(key);
    if (!start) continue;
    const TimeSpan played = lastTimeInGame ? std::max(*lastTimeInGame - *start, TimeSpan()) : TimeSpan();
    Saver::SetOfflineIncomeData(key, now - played);
  }
}

/// Moves the streak on to the day of `now`, which decides the factor.
void CountOfflineCoeff(DateTime lastTimeInGame, DateTime now) {
  if (lastTimeInGame.Date() != now.Date()) {
    const bool nextDay = lastTimeInGame.Date().AddDays(1) == now.Date();
    Saver::SetData(ConstantsValues::DaysInGameInRowKey,
                   nextDay ? std::min(OfflineIncome::DayInGameInRow() + 1, kLongestStreak) : 1);
  }
}

}  // namespace

OfflineIncome::OfflineIncome() {
  // The absences of a game that a restore has replaced are not the loaded game's.
  SaveManager::progressReplaced.Connect(this, [this] {
    untaken_.clear();
    LoadUntaken();
  });
}

int OfflineIncome::DayInGameInRow() {
  return std::clamp(Saver::GetData(ConstantsValues::DaysInGameInRowKey), 1, kLongestStreak);
}

void OfflineIncome::CountOfflineIncome() {
  const DateTime now = DateTime::Now();
  const std::optional<DateTime> lastTimeInGame = Saver::GetOfflineIncomeData(ConstantsValues::offlineIncomeKey);
  CountOfflineCoeff(lastTimeInGame.value_or(DateTime()), now);
  if (!lastTimeInGame) return;
  const int64_t seconds = (now - *lastTimeInGame).WholeSeconds();
  if (seconds <= kLongestUnpaidSeconds) return;
  untaken_.push_back({seconds, LevelController::HighestFlowerLevel(), DayInGameInRow()});
  SaveUntaken();
  Saver::SetOfflineIncomeData(ConstantsValues::offlineIncomeKey, now);
}

double OfflineIncome::UntakenIncome(int absences) const {
  const FlowerStatsHolder& stats = FlowerStats();
  double income = 0;
  for (const auto [seconds, level, streakDay] : std::span(untaken_).first(std::clamp(absences, 0, CountUntaken()))) {
    const float offlineCoef = offlineCoefData[streakDay - 1];
    income += offlineCoef * (seconds < kCapSeconds ? stats.offlineIncomePerSec[level - 1] * static_cast<double>(seconds)
                                                   : stats.maxOfflineIncome[level - 1]);
  }
  return income;
}

void OfflineIncome::Take(int absences, int factor) {
  absences = std::clamp(absences, 0, CountUntaken());
  if (absences == 0) return;
  const double income = factor * UntakenIncome(absences);
  untaken_.erase(untaken_.begin(), untaken_.begin() + absences);
  SaveUntaken();
  if (SoftCurrency::instance) {
    SoftCurrency::instance->SetTotalSoftCurrencyValue(income);
  } else {
    Saver::AddDouble(ConstantsValues::totalSoftValueKey, income);
  }
  AnalyticsHelper::AddIncome(IncomeSource::Offline, income);
}

void OfflineIncome::OnStart() {
  LoadUntaken();
  ResumeAccrualsWherePlayStopped(Saver::GetOfflineIncomeData(ConstantsValues::offlineIncomeKey), DateTime::Now());
  CountOfflineIncome();
  // The time of leaving is kept up to date while the game is played, so that a kill costs only the last moments of
  // play and never pays them as time away.
  Saver::Gather().Connect(this, [this] {
    if (!away_) Saver::SetOfflineIncomeData(ConstantsValues::offlineIncomeKey, DateTime::Now());
  });
}

void OfflineIncome::OnPause(bool paused) {
  if (paused) return Leave();
  away_ = false;
  CountOfflineIncome();
  NotificationController::instance->CancelNotification();
}

void OfflineIncome::Leave() {
  // Closing a game that is already in the background must not wipe out the time it has spent there.
  if (std::exchange(away_, true)) return;
  NotificationController::instance->PlanOfflineIncomeNotification();
  Saver::SetOfflineIncomeData(ConstantsValues::offlineIncomeKey, DateTime::Now());
}

void OfflineIncome::LoadUntaken() {
  std::istringstream stored(Saver::GetString(ConstantsValues::untakenOfflineIncomeKey));
  for (Absence absence{}; stored >> absence.seconds >> absence.level >> absence.streakDay;) {
    untaken_.push_back({std::max<int64_t>(absence.seconds, 0), std::clamp(absence.level, 1, Limits::kFlowerLevels),
                        std::clamp(absence.streakDay, 1, kLongestStreak)});
  }
}

void OfflineIncome::SaveUntaken() const {
  if (untaken_.empty()) return Saver::DeleteKey(ConstantsValues::untakenOfflineIncomeKey);
  std::string stored;
  for (const auto [seconds, level, streakDay] : untaken_) stored += fmt::format("{} {} {} ", seconds, level, streakDay);
  Saver::SetString(ConstantsValues::untakenOfflineIncomeKey, stored);
}

}  // namespace pg
