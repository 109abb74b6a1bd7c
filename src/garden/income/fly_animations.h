#pragma once

#include "engine/engine.h"

namespace pg {

class HardCurrency;

/// Flies coins to their counter, which shows the new balance when they land.
class CoinsFlyAnimController : public Singleton<CoinsFlyAnimController> {
 public:
  explicit CoinsFlyAnimController(Object& target) : target_(target) {}

  void ShowSoftCoinAnimationWithoutAddingIncome(Vec2 from = {});

 private:
  Object& target_;
};

/// Flies crystals to their counter, which shows the new balance when they land.
class CrystalFlyAnimController : public Singleton<CrystalFlyAnimController> {
 public:
  CrystalFlyAnimController(HardCurrency& hardCurrency, Object& target);

  /// Credits `income` when the crystals land, or as soon as the scene or the game is left.
  void ShowHardCoinAnimation(int income, Vec2 from = {});
  void ShowHardCoinAnimationWithoutAddingIncome(Vec2 from = {});

 protected:
  void OnDisable() override { CreditAll(); }
  void OnPause(bool /*paused*/) override { CreditAll(); }
  void OnQuit() override { CreditAll(); }

 private:
  void Land(int flight);
  void CreditAll();

  Handle<HardCurrency> hardCurrency_;
  Object& target_;
  /// The crystals not credited yet, by flight.
  std::map<int, int> owed_;
  int flights_ = 0;
};

}  // namespace pg
