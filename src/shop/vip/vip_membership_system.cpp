#include "shop/vip/vip_membership_system.h"

#include "core/saver.h"
#include "core/startup/time_manager.h"
#include "garden/board/open_flower_storage.h"
#include "garden/income/hard_currency.h"
#include "garden/income/produce_income.h"
#include "services/ads/ad_system.h"

namespace pg {
namespace {

constexpr float kSpeedFactor = 0.5f;

/// The server's day when it has told the time, and otherwise the device's.
DateTime Today() {
  const TimeManager* server = TimeManager::instance;
  return (server && !server->currentDate.IsMin() ? server->currentDate : DateTime::Now()).Date();
}

bool HasJoined() { return Saver::HasKey(VipMembershipSystem::dailyRewardHardCurrencyKey); }

}  // namespace

void VipMembershipSystem::OnStart() {
  if (HasJoined()) BuyVIPMembership();
}

void VipMembershipSystem::OnPause(bool paused) {
  if (!paused && HasJoined()) CheckIfDailyRewardIsAvailable();
}

void VipMembershipSystem::BuyVIPMembership() {
  // No day is stored yet: the first reward is still to be claimed, whenever the member quits.
  if (!HasJoined()) Saver::SetString(dailyRewardHardCurrencyKey, "");
  AdSystem::instance->SaveAdsStatus(true);
  OpenFlowerStorage::instance->OpenFlowerbedsByVIPMembership();
  ProduceIncome::ChangeVipSpeedBonus.Emit(kSpeedFactor);
  CheckIfDailyRewardIsAvailable();
  MakeBuyBtnActive.Emit(false);
}

void VipMembershipSystem::CheckIfDailyRewardIsAvailable() {
  if (Saver::GetTheLastDailyQuestData(dailyRewardHardCurrencyKey) != Today()) dailyRewardHardCurrencyWindow_.Show();
}

void VipMembershipSystem::ClaimDailyReward() {
  HardCurrency::SetHardCurrencyValue(kDailyCrystals);
  Saver::SetTheLastDailyQuestData(dailyRewardHardCurrencyKey, Today());
}

}  // namespace pg
