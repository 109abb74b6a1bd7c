/*
 * Keeps the day's tap count in memory and in the preference store, and reports each tap to the
 * daily quests as well.
 */
#include "garden/income/click_on_flower_controller.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "progression/quests/daily_quests_system.h"

namespace pg {

void ClickOnFlowerController::OnCreate() {
  // This is created before the daily quests, which move their date on.
  const auto questDate = Saver::GetTheLastDailyQuestData(ConstantsValues::lastDailyQuestDateKey);
  // The stored count has no date of its own, so it is valid only if the last quest date is today.
  // With an older date or none, counting starts at 0, and the stale number stays stored until the
  // next tap overwrites it.
  const bool today = questDate && questDate->Date() == DateTime::Now().Date();
  countOfTotalClickOnFlower_ = today ? Saver::GetDouble(ConstantsValues::clickOnFlowerTotalCountKey) : 0;
}

void ClickOnFlowerController::SetCountOfTotalClickOnFlower(double count) {
  countOfTotalClickOnFlower_ = count;
  Saver::SetDouble(ConstantsValues::clickOnFlowerTotalCountKey, count);
}

void ClickOnFlowerController::IncrementTotalClickCount() {
  SetCountOfTotalClickOnFlower(countOfTotalClickOnFlower_ + 1);
  DailyQuestsSystem::instance->IncrementDailyQuestByParameter(ConstantsValues::dailyQuestClickOnFlower);
}

}  // namespace pg
