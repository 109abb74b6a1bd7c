#include "garden/income/click_on_flower_controller.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "platform/platform.h"

namespace pg {

void ClickOnFlowerController::OnCreate() {
  // This runs before the daily quests start and move their date on.
  const auto questDate = Saver::GetTheLastDailyQuestData(ConstantsValues::lastDailyQuestDateKey);
  const bool today = questDate && questDate->Date() == DateTime::Now().Date();
  countOfTotalClickOnFlower_ = today ? Saver::GetDouble(ConstantsValues::clickOnFlowerTotalCountKey) : 0;
}

void ClickOnFlowerController::SetCountOfTotalClickOnFlower(double count) {
  countOfTotalClickOnFlower_ = count;
  Saver::SetDouble(ConstantsValues::clickOnFlowerTotalCountKey, count);
}

void ClickOnFlowerController::IncrementTotalClickCount() {
  SetCountOfTotalClickOnFlower(countOfTotalClickOnFlower_ + 1);
  //P:click
}

}  // namespace pg
