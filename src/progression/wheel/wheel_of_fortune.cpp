/*
 * Runs a spin of the wheel from payment to prize and tracks when free and video spins come back.
 * TurnWheel draws the sector and fills spin_, Update advances the rotation through Turn, and Stop
 * settles the payment, gives the award and emits stopped. A filled spin_ is what marks the wheel
 * as turning. The list of video spins is stored in a file of its own and pruned on each frame.
 */
#include "progression/wheel/wheel_of_fortune.h"

#include "core/constants_values.h"
#include "core/save_load_manager.h"
#include "core/saver.h"
#include "core/text/big_sum_formatter.h"
#include "engine/engine.h"
#include "frame/audio_manager.h"
#include "frame/localization/localization_manager.h"
#include "garden/boxes/spawn_flowers_box.h"
#include "garden/income/hard_currency.h"
#include "garden/income/soft_currency.h"
#include "progression/boosters/acceleration_time_system.h"
#include "progression/boosters/rewind_time_system.h"
#include "progression/level/level_controller.h"
#include "progression/level/level_up_reward_controller.h"
#include "progression/quests/daily_quests_system.h"
#include "services/analytics/analytics_helper.h"

namespace pg {
namespace {

constexpr float kFullTurns = 5 * 360;
// The countdown runs on 90 minutes but an entry is dropped after 89.9, about 6 seconds before the
// countdown would reach zero.
constexpr double kVideoSpinMinutes = 90;
/// A little less than is shown, so that the spin is back when its countdown ends.
constexpr double kVideoSpinCountsMinutes = 89.9;

// Expects t from 0 to 1 and maps 0, 0.5 and 1 to themselves. The speed is zero at both ends, so
// the wheel starts and halts gently.
float SmootherStep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }

/// Returns the words for the prize.
std::string GiveAward(const WheelSector& sector) {
  const std::string amount = std::to_string(sector.amount);
  switch (sector.prize) {
    case WheelPrize::kCrystals:
      HardCurrency::SetHardCurrencyValue(sector.amount);
      return Localized("wof_crystals_text", {amount});
    case WheelPrize::kBoxes: {
      const int level = LevelController::CountAndChooseLevel();
      SpawnFlowersBox::instance->SpawnFlowersAndMakeQueue(level, sector.amount);
      return Localized("wof_new_flower_text", {amount, std::to_string(level)});
    }
    case WheelPrize::kAcceleration:
      // An amount of 2 is passed on as 120, while the text still says 2.
      AccelerationTimeSystem::instance->IncreaseFrequencyByExtraAcceleration(ExtraAcceleration::kFactor,
                                                                             sector.amount * 60);
      return Localized("wof_acceleration_text", {amount});
    // These prizes are all paid in coins, so they leave the switch for the shared payment below.
    case WheelPrize::kSmallCoinPack:
    case WheelPrize::kBigCoinPack:
    case WheelPrize::kRewind: break;
  }
  const double coins = CoinsOf(sector);
  SoftCurrency::instance->SetTotalSoftCurrencyValue(coins);
  AnalyticsHelper::AddIncome(IncomeSource::WOF, coins);
  // A rewind is paid in coins too, but its text names the sector's amount rather than the sum.
  if (sector.prize == WheelPrize::kRewind) return Localized("wof_rewind_text", {amount});
  return Localized("wof_coins_text", {BigSumFormatter::FormatEveryThirdPower(coins)});
}

}  // namespace

double CoinsOf(const WheelSector& sector) {
  // The tables start at row 0 for level 1, so the highest level must be at least 1. The same
  // sector is worth a different sum as that level rises.
  const int row = LevelController::HighestFlowerLevel() - 1;
  switch (sector.prize) {
    case WheelPrize::kSmallCoinPack: return FlowerStats().prizeWOFSoftCurrencySmallPack[row];
    case WheelPrize::kBigCoinPack: return FlowerStats().prizeWOFSoftCurrencyBigPack[row];
    case WheelPrize::kRewind: return RewindTimeSystem::CountRewindTimeMinutes(sector.amount);
    default: return 0;
  }
}

void WheelOfFortune::OnCreate() {
  if (SaveLoadManager::CheckFileExistingByFileName(ConstantsValues::rewardSpinListFileName)) {
    rewardSpinList_ = SaveLoadManager::LoadRewardSpinList();
  } else {
    // Writes the empty list, so that the file exists on the next start.
    SaveLoadManager::SaveRewardSpinList(rewardSpinList_);
  }
  CheckCountOfRewardSpinAreAvailable();
}

void WheelOfFortune::Update() {
  if (spin_) Turn();
  CheckCountOfRewardSpinAreAvailable();
  if (freeSpinTrigger) freeSpinTrigger->SetActive(CheckIfFreeSpinIsAvailable());
}

void WheelOfFortune::TurnWheel(Payment payment) {
  // A second call during a spin is ignored, so it can neither change the sector nor use up another
  // video spin.
  if (spin_) return;
  PlaySound(ConstantsValues::wheelOfFortuneSound);
  // The result is settled here; the animation merely leads to it.
  spin_ = Spin{payment, SectorOfRoll(Random::Game().Int(1, kWheelRolls + 1)), rotation_};
  // A video spin is recorded at the start, unlike the other payments, which Stop settles.
  // Appending the current time keeps the oldest entry first.
  if (payment == Payment::kVideo && VideoSpinsLeft() > 0) {
    rewardSpinList_.push_back(DateTime::Now());
    SaveLoadManager::SaveRewardSpinList(rewardSpinList_);
  }
  started.Emit();
}

void WheelOfFortune::Turn() {
  spin_->seconds += Time::delta();
  if (spin_->seconds > kSpinSeconds) return Stop();
  // The target is absolute, so the start angle does not affect where the wheel lands: from 90
  // degrees to a sector at 45, it turns to 1845.
  const float finalAngle = SectorAngle(spin_->sector) + kFullTurns;
  rotation_ = Lerp(spin_->startAngle, finalAngle, SmootherStep(spin_->seconds / kSpinSeconds));
}

void WheelOfFortune::Stop() {
  // Emptying spin_ first means that listeners to stopped already find the wheel idle.
  const Spin spin = *std::exchange(spin_, std::nullopt);
  // Drops the full turns without a visible jump: 1845 becomes 45.
  rotation_ = SectorAngle(spin.sector);
  DailyQuestsSystem::instance->IncrementDailyQuestByParameter(ConstantsValues::dailyQuestWheel);
  // Charged before the prize is added, so that crystals won appear on the counter only when they have flown there.
  if (spin.payment == Payment::kCrystals) HardCurrency::instance->SpendHardCurrency(kHardPrice);
  if (spin.payment == Payment::kFree) Saver::SetOfflineIncomeData(ConstantsValues::lastFreeSpinKey, DateTime::Now());
  const WheelSector& sector = kWheelSectors[spin.sector];
  stopped.Emit(sector, GiveAward(sector));
}

bool WheelOfFortune::CheckIfFreeSpinIsAvailable() const {
  // Before the first free spin there is no date to count from, so the level alone decides.
  if (!Saver::GetOfflineIncomeData(ConstantsValues::lastFreeSpinKey)) {
    return LevelController::HasOpened(LevelUpRewardController::levelForOpeningWOF);
  }
  return SecondsToFreeSpin() <= 0;
}

double WheelOfFortune::SecondsToFreeSpin() const {
  const std::optional<DateTime> lastFreeSpin = Saver::GetPastDate(ConstantsValues::lastFreeSpinKey);
  // A spin taken one hour ago gives 10800 seconds; one taken five hours ago gives -3600, which
  // counts as available.
  return lastFreeSpin ? (lastFreeSpin->AddHours(kFreeSpinHours) - DateTime::Now()).TotalSeconds() : 0;
}

void WheelOfFortune::CheckCountOfRewardSpinAreAvailable() {
  const DateTime oldestThatCounts = DateTime::Now().AddMinutes(-kVideoSpinCountsMinutes);
  bool changed = std::erase_if(rewardSpinList_, [&](DateTime date) { return date <= oldestThatCounts; }) > 0;
  // The compound assignment calls MoveBackToNow for every date, even when changed is already true.
  // The file is written only if something changed, as this runs on each frame.
  for (DateTime& date : rewardSpinList_) changed |= MoveBackToNow(date);
  if (changed) SaveLoadManager::SaveRewardSpinList(rewardSpinList_);
}

double WheelOfFortune::SecondsToVideoSpin() const {
  // The list must not be empty, which holds while VideoSpinsLeft() is 0.
  return (rewardSpinList_.front().AddMinutes(kVideoSpinMinutes) - DateTime::Now()).TotalSeconds();
}

}  // namespace pg
