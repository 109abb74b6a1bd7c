/*
 * Shows a hand dragging a flower to the sell zone when the board is stuck. `target_` holds the
 * slot to clear and doubles as the switch for the repeating timer. Starting a drag clears it, and
 * a flower that returns to its slot has it worked out again.
 */
#include "garden/hints/delete_tutorial_controller.h"

#include "frame/loading/load_scene_system.h"
#include "garden/board/slot_groups.h"
#include "garden/hints/hint_hand.h"

namespace pg {
namespace {

constexpr double kRepeatSeconds = 3;
constexpr float kHoveringScale = 0.5f;
constexpr float kPressingScale = 0.4f;
constexpr float kPressSeconds = 0.5f;
constexpr float kMoveSeconds = 1.5f;
constexpr float kRestSeconds = 0.25f;
constexpr Vec2 kSellZone = FromWorldUnits(1.2f, -19);

// Names a slot only if no bed or pot is free, no box is waiting and no two flowers share a level,
// so that no merge could make room. Beds with 2 and 5 and a pot with 3 give 2, 3, 5, and the bed
// with 2 is chosen. A second 5 in a pot would give null.
const FlowerStorage* SlotToClear() {
  const FlowerbedsController& beds = *FlowerbedsController::instance;
  const FlowerPotsController& pots = *FlowerPotsController::instance;
  if (beds.CheckFreeFlowerbeds() || pots.ReturnFreeFlowerpotObject() || beds.CheckIfBoxesExist()) return nullptr;
  const std::vector<int> onBeds = beds.ReturnLevelOfFlowersInFlowerbeds();
  const std::vector<int> inPots = pots.ReturnLevelOfFlowersInFlowerPots();
  std::vector<int> levels;
  // Both lists must already ascend for this merge, and the search for equal neighbours and the
  // choice of the lowest level rest on its sorted result.
  std::ranges::merge(onBeds, inPots, std::back_inserter(levels));
  if (levels.empty() || std::ranges::adjacent_find(levels) != levels.end()) return nullptr;
  if (const FlowerStorage* bed = beds.ReturnFlowerbedByLevel(levels.front())) return bed;
  return pots.ReturnFlowerpotByLevel(levels.front());
}

}  // namespace

void DeleteTutorialController::InvokeDeleteTutorials() {
  // Callers may come before the component exists, hence the test of `instance`.
  if (instance && !LoadSceneSystem::LoadingScreenShows()) instance->ShowDeleteTutorial();
}

DeleteTutorialController::DeleteTutorialController(Object& hands) : hand_(AddDragHand(hands, "sellHint")) {}

void DeleteTutorialController::OnStart() {
  ShowDeleteTutorial();
  // One pass of the hand takes 0.5 + 1.5 + 0.25 = 2.25 seconds, which must stay below the 3
  // seconds between passes because they share one hand.
  Every(kRepeatSeconds, kRepeatSeconds, [this] {
    // A new bed or a reset may have made room since the hint fell due.
    if (target_) ShowDeleteTutorial();
    // Tested again because the call above may just have cleared the target.
    if (target_ && !LoadSceneSystem::LoadingScreenShows()) StartRoutine(MoveHand(target_->object().CanvasPosition()));
  });
}

Routine DeleteTutorialController::MoveHand(Vec2 startPos) {
  hand_.scale = Vec2::All(kHoveringScale);
  hand_.SetCanvasPosition(startPos + FromWorldUnits(1, -0.5f));
  hand_.Show();
  ScaleTo(hand_, kPressingScale, kPressSeconds).With(Ease::InOutQuad);
  co_await Seconds{kPressSeconds};
  MoveToCanvas(hand_, kSellZone, kMoveSeconds).With(Ease::InOutQuad);
  co_await Seconds{kMoveSeconds + kRestSeconds};
  hand_.Hide();
}

void DeleteTutorialController::ShowDeleteTutorial() {
  target_ = SlotToClear();
  if (!target_) ResetTutorial();
}

// With no target the timer does nothing, so the hint stays away until ShowDeleteTutorial is called
// from elsewhere.
void DeleteTutorialController::ResetTutorial() {
  target_ = nullptr;
  hand_.Hide();
}

}  // namespace pg
