/*
 * Sets what the market sells and at what price. It keeps a purchase count for each flower level,
 * derives the coin price from it, and saves the counts after each purchase, with a periodic backup
 * beside them. From the player's level it picks the range of levels on show and divides it among
 * the rows into coin, crystal and locked offers. Rows learn of new prices through
 * ChangeQuickBuyPrice.
 */
#include "garden/market/market_window.h"

#include "core/constants_values.h"
#include "core/player_level.h"
#include "core/save_load_manager.h"
#include "garden/boxes/spawn_flowers_box.h"
#include "garden/income/soft_currency.h"
#include "garden/market/flower_buy_panel.h"
#include "progression/boosters/timed_factor.h"
#include "progression/level/level_controller.h"
#include "progression/quests/achievement_system.h"

namespace pg {
namespace {

/// The crystal prices of the rows just above the coin limit.
constexpr int kPriceHard[] = {5, 7, 10, 14};
constexpr int kRowsAbovePlayer = 5;
/// What each purchase multiplies a price by, before and from `kGentleGrowthLevel`.
constexpr float kGrowth = 1.15f;
constexpr float kGentleGrowth = 1.1f;
constexpr int kGentleGrowthLevel = 52;
constexpr double kFirstBackupSeconds = 60;
constexpr double kBackupSeconds = 120;
/// Below this level a backup is a leftover of an earlier game.
constexpr int kLevelForBackup = 3;

double GrowthFactor(int purchases) {
  // The rate of the current player level applies to all purchases made so far. After 10 of them
  // the factor is about 4.05 below level 52, and about 2.59 from there on.
  const double factor = std::pow(double{PlayerLevel() < kGentleGrowthLevel ? kGrowth : kGentleGrowth}, purchases);
  return factor > std::numeric_limits<float>::max() ? factor : static_cast<float>(factor);
}

}  // namespace

int MarketWindow::MaxLevelForCoins() {
  // The table is indexed from 0, the player level counts from 1. The clamp keeps at least level 1
  // on sale for coins.
  return std::clamp(FlowerStats().maxFlowerLevelBoughtByCoins[PlayerLevel() - 1], 1, Limits::kFlowerLevels);
}

int MarketWindow::CountLastIndex() {
  // The lower limit keeps the rows filled for a new player: while the level plus 5 is less than
  // kRows, the range ends at kRows and so starts at 1.
  return std::clamp(PlayerLevel() + kRowsAbovePlayer, kRows, Limits::kFlowerLevels);
}

int MarketWindow::CountStartIndex(int last) { return std::max(last - kRows + 1, 1); }

void MarketWindow::OnCreate() {
  using namespace SaveLoadManager;
  // Remembered now, because it decides both where the counts come from and whether they must be
  // written below.
  const bool hasMainFile = CheckFileExistingByFileName(ConstantsValues::flowerPriceSaveFileName);
  std::optional<FlowerPriceSaver> record;
  if (hasMainFile) {
    record = LoadFlowerPriceData();
  } else if (CheckFileExistingByFileName(ConstantsValues::backupFlowerPriceFileName) &&
             PlayerLevel() >= kLevelForBackup) {
    record = LoadFlowerPriceBackup();
  }
  if (record) countOfFlowerBuying = record->flowerCountOfBuying;
  const bool whole = std::ssize(countOfFlowerBuying) == Limits::kFlowerLevels;
  // Missing levels get a count of 0, which means their base price, and surplus entries are cut.
  // Other methods index this list by level - 1 without a check, so its length must hold.
  countOfFlowerBuying.resize(Limits::kFlowerLevels);
  if (!hasMainFile || !whole) SaveMarketPrice();
  // Comes after the counts are complete, as a running row asks for its price at once.
  MakeBuyBtnsInteractableByMaxFlowerLevel();
}

void MarketWindow::OnEnable() {
  extraDiscountValue_ = 1;
  Listen(DecreasePriceSystem::ChangeExtraDiscount, &MarketWindow::MakeExtraDiscount);
  // The counts are read when the timer fires, so each backup holds the state of that moment.
  Every(kFirstBackupSeconds, kBackupSeconds, [this] { SaveLoadManager::SaveFlowerPriceBackup({countOfFlowerBuying}); });
}

double MarketWindow::CountCurrentPrice(int level) const {
  const double price =
      FlowerStats().price[level - 1] * GrowthFactor(countOfFlowerBuying[level - 1]) * extraDiscountValue_;
  // Rounded to a tenth: a base price of 100 after one purchase at 1.15, with a discount factor of
  // 0.5, gives 57.5. An infinite result is held at the largest double.
  return std::min(std::nearbyint(price * 10) / 10, std::numeric_limits<double>::max());
}

void MarketWindow::BuyWithCoins(int level) {
  // Paid before the count goes up, otherwise the player would be charged the next, higher price.
  SoftCurrency::instance->SpendSoftCurrency(CountCurrentPrice(level));
  SpawnFlowersBox::instance->SpawnFlowerBox(level);
  // The count stops at the largest int, since going past it would overflow.
  if (int& count = countOfFlowerBuying[level - 1]; count < std::numeric_limits<int>::max()) ++count;
  SaveMarketPrice();
  ChangeQuickBuyPrice.Emit();
  AchievementSystem::instance->CheckSpawnFlowerLevelForAchievement(level);
  boughtWithCoins.Emit(level);
}

void MarketWindow::MakeBuyBtnsInteractableByMaxFlowerLevel() {
  const int coinMax = MaxLevelForCoins();
  // Capped at the number of crystal prices, which keeps the index into them within range.
  const int crystalRows =
      std::min<int>(FlowerStats().countOfFlowerLevelBoughtByCrystals[PlayerLevel() - 1], std::size(kPriceHard));
  int level = CountStartIndex(CountLastIndex());
  Log(fmt::format("{} CountLastIndex", CountLastIndex()));
  Log(fmt::format("{} startIndex", level));
  Log(fmt::format("{} maxFlowerLevelBoughtByCoins", coinMax));
  Log(fmt::format("{} countOfCrystalBoughtFlower", crystalRows));
  for (FlowerBuyPanel* row : flowerBuyPanel) {
    if (level <= coinMax) {
      row->BuyBySoftCurrency(level);
    } else if (level <= coinMax + crystalRows) {
      // With a coin limit of 12, level 13 takes the first price, 5, and level 15 the third, 10.
      row->BuyByHardCurrency(level, kPriceHard[level - coinMax - 1]);
    } else {
      row->BlockBtn(level);
    }
    ++level;
  }
}

void MarketWindow::SaveMarketPrice() const { SaveLoadManager::SaveFlowerPrice({countOfFlowerBuying}); }

void MarketWindow::ResetPrice() {
  // Zero counts bring every level back to its base price; a running discount still applies.
  countOfFlowerBuying.assign(Limits::kFlowerLevels, 0);
  SaveMarketPrice();
  ChangeQuickBuyPrice.Emit();
}

void MarketWindow::MakeExtraDiscount(float value) {
  // Set before the signal, because the rows compute their prices from it when they hear it.
  extraDiscountValue_ = value;
  ChangeQuickBuyPrice.Emit();
}

}  // namespace pg
