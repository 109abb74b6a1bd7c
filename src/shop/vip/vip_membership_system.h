#pragma once

#include "engine/engine.h"

namespace pg {

/// Grants VIP membership in the garden: no ads, the VIP slots, faster pots and a reward of crystals once a day.
///
/// The pots forget their bonus with the scene, so a member is granted it all again whenever the garden opens.
class VipMembershipSystem : public Singleton<VipMembershipSystem> {
 public:
  /// Present for a member: the day of the last reward claimed, or an empty text before the first claim.
  static constexpr auto dailyRewardHardCurrencyKey = "dailyRewardHardCurrencyKey";
  static constexpr int kDailyCrystals = 10;

  static inline Signal<bool> MakeBuyBtnActive;

  explicit VipMembershipSystem(Object& dailyRewardWindow) : dailyRewardHardCurrencyWindow_(dailyRewardWindow) {}

  void BuyVIPMembership();
  /// Shows the reward window unless today's reward has been claimed.
  void CheckIfDailyRewardIsAvailable();
  /// Credits the day's crystals and stores the day, in one change of the store.
  static void ClaimDailyReward();

 protected:
  void OnStart() override;
  void OnPause(bool paused) override;

 private:
  Object& dailyRewardHardCurrencyWindow_;
};

}  // namespace pg
