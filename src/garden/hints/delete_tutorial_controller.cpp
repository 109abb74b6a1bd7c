#include "garden/hints/delete_tutorial_controller.h"

#include "frame/loading/load_scene_system.h"
#include "garden/board/slot_groups.h"
#include "garden/hints/board_hints.h"

namespace pg {
namespace {

constexpr double kRepeatSeconds = 3;
constexpr Vec2 kSellZone = FromWorldUnits(1.2f, -19);

bool SwitchingScenes() { return LoadSceneSystem::instance->CheckActiveLoadingScreen(); }

const FlowerStorage* SlotToClear() {
  const FlowerbedsController& beds = *FlowerbedsController::instance;
  const FlowerPotsController& pots = *FlowerPotsController::instance;
  if (beds.CheckFreeFlowerbeds() || pots.ReturnFreeFlowerpotObject() || beds.CheckIfBoxesExist()) return nullptr;
  const std::vector<int> onBeds = beds.ReturnLevelOfFlowersInFlowerbeds();
  const std::vector<int> inPots = pots.ReturnLevelOfFlowersInFlowerPots();
  std::vector<int> levels;
  std::ranges::merge(onBeds, inPots, std::back_inserter(levels));
  if (levels.empty() || std::ranges::adjacent_find(levels) != levels.end()) return nullptr;
  if (const FlowerStorage* bed = beds.ReturnFlowerbedByLevel(levels.front())) return bed;
  return pots.ReturnFlowerpotByLevel(levels.front());
}

}  // namespace

void DeleteTutorialController::InvokeDeleteTutorials() {
  if (instance && !SwitchingScenes()) instance->ShowDeleteTutorial();
}

DeleteTutorialController::DeleteTutorialController(Object& hands) : hand_(hands.AddChild("sellHint").Add<HintHand>()) {}

void DeleteTutorialController::OnStart() {
  ShowDeleteTutorial();
  Every(kRepeatSeconds, kRepeatSeconds, [this] {
    // A new bed or a reset may have made room since the hint fell due.
    if (target_) ShowDeleteTutorial();
    if (target_ && !SwitchingScenes()) hand_.ShowDrag(SpotOn(*target_), kSellZone);
  });
}

void DeleteTutorialController::ShowDeleteTutorial() {
  target_ = SlotToClear();
  if (!target_) ResetTutorial();
}

void DeleteTutorialController::ResetTutorial() {
  target_ = nullptr;
  hand_.object().Hide();
}

}  // namespace pg
