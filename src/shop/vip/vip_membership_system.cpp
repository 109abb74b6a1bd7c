#include "shop/vip/vip_membership_system.h"

#include "core/cloud/save_manager.h"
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

}  // namespace

void VipMembershipSystem::BuyVIPMembership() {
  AdSystem::instance->SaveAdsStatus(true);
  OpenFlowerStorage::instance->OpenFlowerbedsByVIPMembership();
  ProduceIncome::ChangeVipSpeedBonus.Emit(kSpeedFactor);
  CheckIfDailyRewardIsAvailable();
  MakeBuyBtnActive.Emit(false);
  SaveManager::SaveDataToCloud();
}

void VipMembershipSystem::CheckIfDailyRewardIsAvailable() {
  const std::optional<DateTime> lastSavedRewardedDate = Saver::GetTheLastDailyQuestData(dailyRewardHardCurrencyKey);
  if (!lastSavedRewardedDate) StoreRewardDay();
  if (lastSavedRewardedDate != Today()) dailyRewardHardCurrencyWindow_.Show();
}

void VipMembershipSystem::StoreRewardDay() { Saver::SetTheLastDailyQuestData(dailyRewardHardCurrencyKey, Today()); }

}  // namespace pg
