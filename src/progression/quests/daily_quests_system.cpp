/*
 * Draws the quests of the day, counts progress and keeps both on disk with the date they belong
 * to. The date is checked at start and on resume, and a change of day brings a new set. Progress
 * passes through Advance, after which ordinary steps are saved at once, while coin income only
 * raises a flag that a timer, a pause, disabling or quitting turns into a save.
 */
#include "progression/quests/daily_quests_system.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/constants_values.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "engine/base/random.h"
#include "progression/level/level_controller.h"
#include "progression/level/level_up_reward_controller.h"

namespace pg {
namespace {

// Must not exceed the number of kinds, from which this many are taken.
constexpr int kQuestsADay = 3;
constexpr int kCrystalReward = 3;
/// In caps of the offline income.
constexpr int kCoinReward = 2;
/// In small coin packs of the wheel.
constexpr int kCoinTarget = 10;
/// The most of the coin quest's progress that a killed game loses: about the moment that the store may wait too.
constexpr double kSaveEarningsSeconds = 1;

constexpr std::array<DailyQuestKind, 5> kKinds = {{
    {ConstantsValues::dailyQuestMerge, "daily_merge_text", 10, true, "progression/quest_merge"},
    {ConstantsValues::dailyQuestWheel, "daily_wheel_text", 3, true, "progression/icon_wheel"},
    {ConstantsValues::dailyQuestFlyingReward, "daily_flying_reward_text", 3, false, "progression/balloon"},
    {ConstantsValues::dailyQuestEarnMoney, "daily_earn_coins_text", 0, false, "progression/coins_small"},
    {ConstantsValues::dailyQuestClickOnFlower, "daily_click_text", 500, true, "progression/quest_tap"},
}};

// Target and reward are fixed when the quest is drawn, so levelling up later in the day leaves
// them as they are. With a small pack of 500 the coin quest asks for 10 * 500 = 5000; with an
// offline cap of 3000 a coin reward is 2 * 3000 = 6000.
DailyQuest MakeQuest(const DailyQuestKind& kind) {
  const FlowerStatsHolder& stats = FlowerStats();
  const int row = LevelController::HighestFlowerLevel() - 1;
  return {.description = std::string(kind.description),
          .maxValue = kind.target > 0 ? kind.target : kCoinTarget * stats.prizeWOFSoftCurrencySmallPack[row],
          .reward = kind.isSoftCurrency ? kCoinReward * stats.maxOfflineIncome[row] : kCrystalReward,
          .isSoftCurrency = kind.isSoftCurrency};
}

}  // namespace

std::span<const DailyQuestKind> DailyQuestKinds() { return kKinds; }

void DailyQuestsSystem::OnCreate() {
  // IsNewDay has to come first: it also sets dateToday_, which both paths below store.
  if (IsNewDay() || !SaveLoadManager::CheckFileExistingByFileName(ConstantsValues::dailyQuestFileName)) {
    SpawnDailyQuests();
    return;
  }
  dailyQuests_ = SaveLoadManager::LoadDailyQuestDictionary();
  // A set that was stored without its day becomes today's, or it would never be replaced.
  Saver::SetTheLastDailyQuestData(ConstantsValues::lastDailyQuestDateKey, dateToday_);
}

void DailyQuestsSystem::OnEnable() {
  Every(kSaveEarningsSeconds, kSaveEarningsSeconds, [this] { SaveEarnings(); });
}

void DailyQuestsSystem::OnPause(bool paused) {
  if (paused) {
    SaveEarnings();
  } else if (IsNewDay()) {
    SpawnDailyQuests();
  }
}

bool DailyQuestsSystem::IsNewDay() {
  // Updated whatever the answer, since Save writes this date beside the quests.
  dateToday_ = DateTime::Now();
  const auto lastDate = Saver::GetTheLastDailyQuestData(ConstantsValues::lastDailyQuestDateKey);
  // Without a stored date the answer is false. A different date counts as new even if it is
  // earlier, as after the clock was set back.
  return lastDate && lastDate->Date() != dateToday_.Date();
}

void DailyQuestsSystem::SpawnDailyQuests() {
  // A copy, because the shared table is constant. Taking the first three after the shuffle gives
  // three different kinds.
  auto kinds = kKinds;
  Random::Game().Shuffle(kinds);
  dailyQuests_.clear();
  for (const DailyQuestKind& kind : std::span(kinds).first(kQuestsADay)) dailyQuests_[kind.id] = MakeQuest(kind);
  // The count of taps belongs to the quest day, which is about to be overwritten.
  Saver::DeleteKey(ConstantsValues::clickOnFlowerTotalCountKey);
  Save();
  changed.Emit();
}

void DailyQuestsSystem::IncrementDailyQuestByParameter(std::string_view id) {
  if (Advance(id, 1)) Save();
}

void DailyQuestsSystem::AddIncomeToQuest(double income) {
  if (!Advance(ConstantsValues::dailyQuestEarnMoney, income)) return;
  hasUnsavedEarnings_ = true;
  // Completion is written at once; smaller gains wait for the next SaveEarnings.
  if (dailyQuests_.at(ConstantsValues::dailyQuestEarnMoney).completed) Save();
}

// Returns true only if progress was added, which tells the caller that there is something to save.
// A completed quest stays at the value that completed it.
bool DailyQuestsSystem::Advance(std::string_view id, double amount) {
  if (!dailyQuests_.contains(id) || !LevelController::HasOpened(LevelUpRewardController::levelForOpeningQuests)) {
    return false;
  }
  DailyQuest& quest = dailyQuests_.at(id);
  if (quest.completed) return false;
  // A sum too large for a double would become infinity; it is held at the largest finite value.
  quest.currentValue = std::min(quest.currentValue + amount, std::numeric_limits<double>::max());
  quest.completed = quest.currentValue >= quest.maxValue;
  if (quest.completed) changed.Emit();
  return true;
}

bool DailyQuestsSystem::Claim(std::string_view id) {
  if (!dailyQuests_.contains(id)) return false;
  DailyQuest& quest = dailyQuests_.at(id);
  if (!quest.completed || quest.finished) return false;
  // Saved before the caller pays, so asking again for the same quest gives false.
  quest.finished = true;
  Save();
  changed.Emit();
  return true;
}

void DailyQuestsSystem::SaveEarnings() {
  if (hasUnsavedEarnings_) Save();
}

void DailyQuestsSystem::Save() {
  // A failed write leaves the flag up, and the timer tries again a second later. A successful one
  // also covers waiting earnings, as the whole set is written.
  hasUnsavedEarnings_ = !SaveLoadManager::SaveDailyQuestDictionary(dailyQuests_);
  Saver::SetTheLastDailyQuestData(ConstantsValues::lastDailyQuestDateKey, dateToday_);
}

}  // namespace pg
