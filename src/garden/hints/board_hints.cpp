/*
 * Shows hands that suggest the next move, chosen by the highest flower level reached. From level 2
 * to 4 a timer offers a merge or, failing that, a purchase. From level 5 the Update loop points at
 * a potted flower, once as an introduction and, up to level 7, again after idle time. Update also
 * withdraws hands that no longer fit.
 */
#include "garden/hints/board_hints.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "frame/windows/ui_manager_system.h"
#include "garden/board/slot_groups.h"
#include "garden/flower/flower_controller.h"
#include "garden/market/quick_buy.h"
#include "garden/selling/delete_flower_system.h"
#include "garden/tutorial/tutorial_system.h"
#include "progression/level/level_controller.h"

namespace pg {
namespace {

// The merge hint runs from this level up to, but not including, kFirstTapHintLevel.
constexpr int kFirstMergeHintLevel = 2;
constexpr double kMergeHintSeconds = 5;
constexpr float kMergeMoveSeconds = 1;
/// The tap hint takes over from the merge hint.
constexpr int kFirstTapHintLevel = 5;
constexpr int kLastIdleHintLevel = 7;
constexpr float kIdleSeconds = 2;

bool WindowIsOpen() { return UIManagerSystem::instance->CheckIfAnyOfWindowIsActive(); }

}  // namespace

// The origin of the slot's flower parent is where the foot rests, so the offset moves the touch
// from the foot onto the plant.
ui::Spot SpotOn(const FlowerStorage& slot) { return {slot.parentForFlowers, {0, -50}}; }

BoardHints::BoardHints(Object& hands)
    : hands_(hands),
      mergeHand_(AddDragHand(hands, "mergeHint")),
      buyHand_(hands.AddChild("quickBuyHint").Add<TapHint>()),
      tapHand_(hands.AddChild("tapHint").Add<TapHint>()) {}

void BoardHints::OnStart() {
  // The saved flag keeps the introductory tap hint from coming back in later sessions.
  tapHintShown_ = Saver::HasKey(ConstantsValues::clickIncomeTutKey);
  Every(kMergeHintSeconds, kMergeHintSeconds, [this] {
    const int level = LevelController::HighestFlowerLevel();
    if (level >= kFirstMergeHintLevel && level < kFirstTapHintLevel) FindFirstLevel();
  });
}

// Level 1 is tried before level 2. With beds holding 1, 2, 3, 2 and 2, level 1 has no pair, so the
// hand goes from the first 2 to the last one. Without a pair it points at the buy button, provided
// that a bed is free, no tutorial step is active and the button is showing.
void BoardHints::FindFirstLevel() {
  const TutorialSystem& tutorial = *TutorialSystem::instance;
  // Those two steps let no flower be dragged.
  if (tutorial.CheckAccelerationRewindActiveTutorial()) return;
  const FlowerbedsController& beds = *FlowerbedsController::instance;
  for (const int level : {1, 2}) {
    std::vector<Flowerbed*> twins;
    std::ranges::copy_if(beds.flowersbedsArray, std::back_inserter(twins), [level](const Flowerbed* bed) {
      return bed->flower() && bed->flower()->currentLevel == level;
    });
    if (twins.size() < 2) continue;
    StartRoutine(StartHandAnimation(twins.front()->parentForFlowers.CanvasPosition(),
                                    twins.back()->parentForFlowers.CanvasPosition()));
    return;
  }
  if (beds.CheckFreeFlowerbeds() && !tutorial.CheckActiveTutorials() &&
      DeleteFlowerSystem::instance->CheckActiveBuyBtn()) {
    buyHand_.Show({QuickBuy::instance->quickBuyBtn.object(), {0, -50}});
  }
}

// Gets positions rather than flowers, so the path holds even if one of them is moved or merged
// away meanwhile. The wait equals the travel time, and the hand disappears as it arrives.
Routine BoardHints::StartHandAnimation(Vec2 firstFlower, Vec2 secondFlower) {
  mergeHand_.SetCanvasPosition(firstFlower + FromWorldUnits(1, 1));
  mergeHand_.Show();
  MoveToCanvas(mergeHand_, secondFlower + FromWorldUnits(1, 0), kMergeMoveSeconds);
  co_await RealSeconds{kMergeMoveSeconds};
  mergeHand_.Hide();
}

void BoardHints::Update() {
  // A hand would peep out from under a window, or vie with that of a step which has just come up.
  hands_.alpha = WindowIsOpen() ? 0 : 1;
  if (TutorialSystem::instance->CheckActiveTutorials()) buyHand_.object().Hide();
  // The flower may have been merged, sold or picked up since the hand appeared, which would leave
  // it tapping an empty place.
  if (tapHand_.running() && (!tappedFlower_ || tappedFlower_->lifted())) tapHand_.object().Hide();
  const int level = LevelController::HighestFlowerLevel();
  if (level < kFirstTapHintLevel) return;
  // Waits for a flower in a pot, as the hint would have nothing to point at before.
  if (!tapHintShown_ && !WindowIsOpen() && FlowerPotsController::instance->CheckIfAnyFlowerStayInFlowerpot()) {
    ShowHintForGettingIncomeByClick();
    Saver::SetFlag(ConstantsValues::clickIncomeTutKey);
    tapHintShown_ = true;
  }
  // Lower levels have returned above, so the idle hint covers levels 5 to 7.
  if (level <= kLastIdleHintLevel) DetectInactivity();
}

void BoardHints::DetectInactivity() {
  // An open window or a tutorial step is passed to the idle timer as being busy, so that time
  // spent there does not bring up the hint.
  const bool busy = WindowIsOpen() || TutorialSystem::instance->CheckActiveTutorials();
  if (idle_.Elapsed(kIdleSeconds, busy)) ShowHintForGettingIncomeByClick();
}

void BoardHints::ShowHintForGettingIncomeByClick() {
  const FlowerPotsController& pots = *FlowerPotsController::instance;
  const std::vector<int> levels = pots.ReturnLevelOfFlowersInFlowerPots();
  if (levels.empty()) return;
  // The last entry is the highest level as long as the list ascends: 2, 4, 6 selects the pot with
  // 6.
  const FlowerPot& best = *pots.ReturnFlowerpotByLevel(levels.back());
  // Remembered so that Update can hide the hand once this flower is lifted or gone.
  tappedFlower_ = best.flower();
  tapHand_.Show(SpotOn(best));
}

}  // namespace pg
