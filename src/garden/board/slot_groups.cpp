/*
 * Answers questions about beds and pots by scanning two vectors of slots, each filled once at
 * construction. Nothing is cached: a call reads the slots' current state, so it sees a change at
 * once. Both controllers pass their own vector to the shared helpers at the top. Positions in the
 * vectors matter, because VIP slots are found by index and some answers give one entry per slot.
 */
#include "garden/board/slot_groups.h"

#include "garden/flower/flower_controller.h"
#include "progression/level/level_controller.h"
#include "progression/level/level_up_reward_controller.h"

namespace pg {
namespace {

// Goes by `isBusy` alone, while `IsFree` also turns down a slot whose flower is still loading. A
// locked slot fails both tests, so neither can stand in for the negation of the other.
bool Holds(const FlowerStorage* slot) { return slot->state.isOpen && slot->state.isBusy; }
bool IsFree(const FlowerStorage* slot) { return slot->state.isOpen && !slot->CheckIsBusyFlowerStorage(); }

template <class Slot, class Test>
Slot* First(const std::vector<Slot*>& slots, Test test) {
  const auto found = std::ranges::find_if(slots, test);
  return found == slots.end() ? nullptr : *found;
}

int CountOpen(const auto& slots) {
  return static_cast<int>(std::ranges::count_if(slots, [](const FlowerStorage* slot) { return slot->state.isOpen; }));
}

// With 10 beds open, bed 13 among them, this gives 9; a VIP slot that is still locked takes
// nothing off. The indexes are not checked, so the vector must reach the highest, 14 for beds and
// 8 for pots.
int CountEarned(const auto& slots, const auto& vipSlots) {
  const auto isOpen = [&slots](int index) { return slots[index]->state.isOpen; };
  return CountOpen(slots) - static_cast<int>(std::ranges::count_if(vipSlots, isOpen));
}

std::vector<bool> BusyFlags(const auto& slots) {
  std::vector<bool> flags;
  for (const FlowerStorage* slot : slots) flags.push_back(!IsFree(slot));
  return flags;
}

// Sorting loses the positions, and equal levels stay: slots with 5, nothing, 2 and 5 give 2, 5, 5.
std::vector<int> SortedLevels(const auto& slots) {
  std::vector<int> levels;
  for (const FlowerStorage* slot : slots) {
    if (Holds(slot)) levels.push_back(slot->state.currentFlowerLevelIn);
  }
  std::ranges::sort(levels);
  return levels;
}

// Skips no slot, so entry 3 belongs to slot 3 even when that is empty or locked.
std::vector<int> AllLevels(const auto& slots) {
  std::vector<int> levels;
  for (const FlowerStorage* slot : slots) levels.push_back(slot->state.currentFlowerLevelIn);
  return levels;
}

// `Holds` is needed because an emptied slot can keep its old level. The level is captured by
// value, as the test outlives this call.
auto HoldsLevel(int level) {
  return [level](const FlowerStorage* slot) { return Holds(slot) && slot->state.currentFlowerLevelIn == level; };
}

}  // namespace

FlowerbedsController::FlowerbedsController(const Object& flowerbedsParent)
    : flowersbedsArray(flowerbedsParent.GetAllInChildren<Flowerbed>()) {}

int FlowerbedsController::CountOpenedFlowerbeds() const { return CountOpen(flowersbedsArray); }

int FlowerbedsController::CountEarnedFlowerbeds() const { return CountEarned(flowersbedsArray, kVipBeds); }

std::vector<bool> FlowerbedsController::CheckIsBusyFlowerbeds() const { return BusyFlags(flowersbedsArray); }

Flowerbed* FlowerbedsController::ReturnFreeFlowerbedObject() const { return First(flowersbedsArray, IsFree); }

std::vector<int> FlowerbedsController::ReturnLevelOfFlowersInFlowerbeds() const {
  return SortedLevels(flowersbedsArray);
}

std::vector<int> FlowerbedsController::CheckAllLevelsInFlowerbeds() const { return AllLevels(flowersbedsArray); }

// A box that has begun to open no longer counts, since `BoxController::Open` clears the flag
// first.
bool FlowerbedsController::CheckIfBoxesExist() const {
  return First(flowersbedsArray, [](const Flowerbed* bed) { return bed->state.isBox; }) != nullptr;
}

// The bed may hold an unopened box of this level, and then its `flower()` is null.
Flowerbed* FlowerbedsController::ReturnFlowerbedByLevel(int level) const {
  return First(flowersbedsArray, HoldsLevel(level));
}

int FlowerbedsController::ReturnNextLvlForOpeningFlowerbed() const {
  return LevelUpRewardController::ReturnLevelForOpeningFlowerbed(CountEarnedFlowerbeds());
}

double FlowerbedsController::CountFlowerIncomeFromFlowerbeds() const {
  double total = 0;
  for (const Flowerbed* bed : flowersbedsArray) {
    if (const FlowerController* flower = bed->flower()) total += flower->data.CountIncomePerSecond(1, 1, 1, 1);
  }
  return total;
}

FlowerPotsController::FlowerPotsController(const Object& flowerPotsParent)
    : flowersPotsArray(flowerPotsParent.GetAllInChildren<FlowerPot>()) {}

int FlowerPotsController::CountOpenedFlowerpots() const { return CountOpen(flowersPotsArray); }

int FlowerPotsController::CountEarnedFlowerpots() const { return CountEarned(flowersPotsArray, kVipPots); }

std::vector<bool> FlowerPotsController::CheckIsBusyFlowerpots() const { return BusyFlags(flowersPotsArray); }

FlowerPot* FlowerPotsController::ReturnFreeFlowerpotObject() const { return First(flowersPotsArray, IsFree); }

bool FlowerPotsController::CheckIfAnyFlowerStayInFlowerpot() const { return First(flowersPotsArray, Holds) != nullptr; }

// The pointer is used unchecked, so a busy pot must have a `ProduceIncome` on its object.
double FlowerPotsController::CountTotalSoftIncomePerSecond() const {
  double total = 0;
  for (const FlowerPot* pot : flowersPotsArray) {
    if (pot->state.isBusy) total += pot->object().Get<ProduceIncome>()->currentIncomePerSecond;
  }
  return total;
}

double FlowerPotsController::CountRewindIncomeFromFlowerPots() const {
  double total = 0;
  for (const int level : ReturnLevelOfFlowersInFlowerPots()) {
    if (level > 0) total += BaseIncomePerSecond(level);
  }
  return total;
}

std::vector<int> FlowerPotsController::ReturnLevelOfFlowersInFlowerPots() const {
  return SortedLevels(flowersPotsArray);
}

std::vector<int> FlowerPotsController::CheckAllLevelsInFlowerPots() const { return AllLevels(flowersPotsArray); }

FlowerPot* FlowerPotsController::ReturnFlowerpotByLevel(int level) const {
  return First(flowersPotsArray, HoldsLevel(level));
}

int FlowerPotsController::ReturnNextLvlForOpeningFlowerpot() const {
  return LevelUpRewardController::ReturnLevelForOpeningFlowerpot(CountEarnedFlowerpots());
}

}  // namespace pg
