#include "shop/vip/vip_membership_system.h"

#include "core/saver.h"
#include "core/startup/time_manager.h"
#include "garden/board/open_flower_storage.h"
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

/// Joining stores the first reward day.
bool HasJoined() { return Saver::HasKey(VipMembershipSystem::dailyRewardHardCurrencyKey); }

}  // namespace

void VipMembershipSystem::OnStart() {
  if (HasJoined()) BuyVIPMembership();
}

void VipMembershipSystem::OnPause(bool paused) {
  if (!paused && HasJoined()) CheckIfDailyRewardIsAvailable();
}

void VipMembershipSystem::BuyVIPMembership() {
  AdSystem::instance->SaveAdsStatus(true);
  OpenFlowerStorage::instance->OpenFlowerbedsByVIPMembership();
  ProduceIncome::ChangeVipSpeedBonus.Emit(kSpeedFactor);
  CheckIfDailyRewardIsAvailable();
  MakeBuyBtnActive.Emit(false);
}

void VipMembershipSystem::CheckIfDailyRewardIsAvailable() {
  const std::optional<DateTime> lastSavedRewardedDate = Saver::GetTheLastDailyQuestData(dailyRewardHardCurrencyKey);
  if (!lastSavedRewardedDate) StoreRewardDay();
  if (lastSavedRewardedDate != Today()) dailyRewardHardCurrencyWindow_.Show();
}

void VipMembershipSystem::StoreRewardDay() { Saver::SetTheLastDailyQuestData(dailyRewardHardCurrencyKey, Today()); }

}  // namespace pg
