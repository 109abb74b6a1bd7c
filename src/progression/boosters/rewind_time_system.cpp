#include "progression/boosters/rewind_time_system.h"

#include <algorithm>

#include "garden/board/slot_groups.h"
#include "garden/opening_mechanic_logic.h"
#include "progression/level/level_controller.h"
#include "progression/level/level_up_reward_controller.h"

namespace pg {

double RewindTimeSystem::CountRewindTimeMinutes(int minutes) {
  const double potRate = FlowerPotsController::instance->CountRewindIncomeFromFlowerPots();
  return (potRate > 0 ? potRate : CountRewindTimeFromFlowerbeds()) * 60 * minutes;
}

double RewindTimeSystem::CountRewindTimeFromFlowerbeds() {
  const std::vector<int> levels = FlowerbedsController::instance->ReturnLevelOfFlowersInFlowerbeds();
  const int last =
      std::min(FlowerPotsController::instance->CountOpenedFlowerpots(), static_cast<int>(levels.size()) - 1);
  double rate = 0;
  // A flower for each open pot, counted up from the second lowest.
  for (int i = last; i >= 1; --i) {
    rate += BaseIncomePerSecond(levels[i]);
  }
  return rate;
}

void RewindBtnController::CheckExistedFlowerInFlowerPotsForRewindTime() {
  MakeRewindBtnInteractableOrNot(FlowerPotsController::instance->CheckIfAnyFlowerStayInFlowerpot());
}

void RewindBtnController::MakeRewindBtnInteractableOrNot(bool value) {
  constexpr int kOpeningLevel = LevelUpRewardController::levelForOpeningRewindTime;
  // Until then the button is under the garden's own lock.
  if (!LevelController::HasOpened(kOpeningLevel)) return;
  // A garden that was reset has the button early, and keeps it whatever the pots hold.
  const bool usable = value || LevelController::HighestFlowerLevel() < kOpeningLevel;
  if (usable != rewindBtn_.interactable) OpeningMechanicLogic::BlockUnblockMechanicByParameter(usable, object());
}

}  // namespace pg
