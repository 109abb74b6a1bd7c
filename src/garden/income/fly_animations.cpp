/*
 * Plays the flights of coins and crystals to their counters. Coin flights only refresh the text,
 * since the balance was changed beforehand. Crystal flights carry their income in a ledger until
 * they land, and leaving early settles the ledger.
 */
#include "garden/income/fly_animations.h"

#include "core/constants_values.h"
#include "frame/audio_manager.h"
#include "frame/kit/effects.h"
#include "garden/income/hard_currency.h"
#include "garden/income/soft_currency.h"

namespace pg {

void CoinsFlyAnimController::ShowSoftCoinAnimationWithoutAddingIncome(Vec2 from) {
  PlaySound(ConstantsValues::coinsFlySound);
  ui::FlyIcons("ui/coin", target_, {.from = from, .landed = [] {
                                      // The flight may outlast the balance object, hence the test
                                      // on landing.
                                      if (SoftCurrency::instance) SoftCurrency::instance->SetTotalSoftCurrencyText();
                                    }});
}

CrystalFlyAnimController::CrystalFlyAnimController(HardCurrency& hardCurrency, Object& target)
    : hardCurrency_(hardCurrency), target_(target) {}

void CrystalFlyAnimController::ShowHardCoinAnimation(int income, Vec2 from) {
  const int flight = ++flights_;
  owed_[flight] = income;
  // A controller that is not running plays no flight, so the income is credited at once.
  if (!running()) return Land(flight);
  PlaySound(ConstantsValues::crystalFlySound);
  ui::FlyIcons("ui/crystal", target_, {.from = from, .landed = Guard(this, [this, flight] { Land(flight); })});
}

void CrystalFlyAnimController::ShowHardCoinAnimationWithoutAddingIncome(Vec2 from) {
  Log("ShowHardCoinAnimationWithoutAddingIncome");
  ShowHardCoinAnimation(0, from);
}

void CrystalFlyAnimController::Land(int flight) {
  // Extracting removes the entry as it is read, so a flight that CreditAll has already settled
  // adds nothing when its icons land later.
  if (const auto owed = owed_.extract(flight)) HardCurrency::SetHardCurrencyValue(owed.mapped());
  if (hardCurrency_) hardCurrency_->SetTotalHardCurrencyText();
}

void CrystalFlyAnimController::CreditAll() {
  while (!owed_.empty()) Land(owed_.begin()->first);
}

}  // namespace pg
