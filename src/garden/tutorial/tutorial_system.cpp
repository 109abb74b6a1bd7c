/*
 * Builds the garden's tutorial steps hidden, then decides which of them to show. OnStart and the
 * Check methods go through ShowStepIf, which switches a step by its missing key and remembers the
 * last one shown in windowForClosing, the handle that CheckActiveTutorials reads. ShowWindowStep
 * takes the same path and adds a wait while the window opens. Complete ends a step by storing its
 * key, after which the Check methods keep it hidden.
 */
#include "garden/tutorial/tutorial_system.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "garden/board/slot_groups.h"
#include "garden/hints/board_hints.h"
#include "garden/market/quick_buy.h"
#include "garden/tutorial/tutorial_step.h"
#include "progression/level/level_controller.h"
#include "progression/level/level_up_reward_controller.h"

namespace pg {
namespace {

/// How long a window takes to open.
constexpr double kWindowOpeningSeconds = 0.9;

// Only for objects made by TutorialStep::Add: the component is dereferenced without a test.
TutorialStep& StepOf(const Object& step) { return *step.Get<TutorialStep>(); }

/// A step about the garden itself lies beneath the windows.
Object& AddGardenStep(Object& overlay, std::string name, std::string_view captionKey) {
  Object& step = TutorialStep::Add(overlay, std::move(name), captionKey);
  // Taking off Order::kOverlay makes the value relative to the overlay: the two add up to
  // Order::kWindows - 1, one below the windows.
  step.order = Order::kWindows - 1 - Order::kOverlay;
  return step;
}

const std::vector<Flowerbed*>& Beds() { return FlowerbedsController::instance->flowersbedsArray; }

// Falls back to the first bed when no busy bed matches, so an aim that runs every frame has a spot
// even while the beds change. There must be at least one bed.
const Flowerbed& FirstBedWith(bool box) {
  const auto bed = std::ranges::find_if(
      Beds(), [box](const Flowerbed* each) { return each->state.isBusy && each->state.isBox == box; });
  return bed == Beds().end() ? *Beds().front() : **bed;
}

}  // namespace

TutorialSystem::TutorialSystem(Object& overlay, Object& accelerationBtn, Object& rewindTimeBtn)
    : mergeTutorial(AddGardenStep(overlay, "mergeTutorial", "tutorial_merge")),
      earnTutorial(AddGardenStep(overlay, "earnTutorial", "tutorial_earn")),
      buyFlowerTutorial(AddGardenStep(overlay, "buyFlowerTutorial", "tutorial_buy_flower")),
      openBoxesTutorial(AddGardenStep(overlay, "openBoxesTutorial", "tutorial_open_boxes")),
      spinWOFTutorial(TutorialStep::Add(overlay, "spinWOFTutorial", "tutorial_spin_wheel")),
      openRewindTutorial(AddGardenStep(overlay, "openRewindTutorial", "tutorial_open_rewind")),
      tryRewindTutorial(TutorialStep::Add(overlay, "tryRewindTutorial", "tutorial_try_rewind")),
      openAccelerationTutorial(AddGardenStep(overlay, "openAccelerationTutorial", "tutorial_open_acceleration")),
      tryAccelerationTutorial(TutorialStep::Add(overlay, "tryAccelerationTutorial", "tutorial_try_acceleration")),
      claimQuestsTutorial(TutorialStep::Add(overlay, "claimQuestsTutorial", "tutorial_claim_quests")) {
  // The aims run only once a step is enabled, so the controllers and their beds need not exist yet
  // while this constructor runs. Steps without an aim here get one from Spotlight in
  // ShowWindowStep.
  StepOf(mergeTutorial).aim = [](ui::Hand& hand) { hand.Drag(SpotOn(*Beds()[0]), SpotOn(*Beds()[1])); };
  StepOf(earnTutorial).aim = [](ui::Hand& hand) {
    hand.Drag(SpotOn(FirstBedWith(false)), FlowerPotsController::instance->flowersPotsArray.front()->parentForFlowers);
  };
  StepOf(buyFlowerTutorial).aim = [](ui::Hand& hand) {
    hand.Tap({QuickBuy::instance->quickBuyBtn.object(), {0, -50}});
  };
  StepOf(openBoxesTutorial).aim = [](ui::Hand& hand) { hand.Tap(SpotOn(FirstBedWith(true))); };
  StepOf(openAccelerationTutorial).Spotlight(accelerationBtn);
  StepOf(openRewindTutorial).Spotlight(rewindTimeBtn);
  // Buying before the first flower is potted would put two steps on screen.
  earnTutorial.AddChild("shelfCover", {0, 850}, {kCanvasSize.x, 220}).Add<Touchable>();
}

void TutorialSystem::OnStart() {
  using namespace ConstantsValues;
  // The || stops at the first step whose key is missing. With only the merge key stored,
  // earnTutorial is shown and the later steps are not even looked at; they stay hidden as
  // TutorialStep::Add left them.
  if (ShowStepIf(mergeTutorial, !Saver::HasKey(mergeTutKey)) || ShowStepIf(earnTutorial, !Saver::HasKey(earnTutKey)) ||
      ShowStepIf(buyFlowerTutorial, !Saver::HasKey(buyFlowerTutKey)) ||
      ShowStepIf(openBoxesTutorial, !Saver::HasKey(openBoxesTutKey))) {
    return;
  }
  CheckIfOpenAccelerationTutorialCompleted();
  CheckIfOpenRewindTutorialCompleted();
}

bool TutorialSystem::ShowStepIf(Object& step, bool due) {
  step.SetActive(due);
  // A step that is not due leaves the handle alone, which is why CheckActiveTutorials also asks
  // whether the step is active.
  if (due) windowForClosing = step;
  return due;
}

bool TutorialSystem::CheckAccelerationRewindActiveTutorial() const {
  return openAccelerationTutorial.active() || openRewindTutorial.active();
}

void TutorialSystem::CheckIfEarnTutorialCompleted() {
  // Tests this step's own key only. The order of steps that OnStart keeps is not enforced here, so
  // it depends on when this is called.
  ShowStepIf(earnTutorial, !Saver::HasKey(ConstantsValues::earnTutKey));
}

void TutorialSystem::CheckIfBuyFlowerTutorialCompleted() {
  ShowStepIf(buyFlowerTutorial, !Saver::HasKey(ConstantsValues::buyFlowerTutKey));
}

void TutorialSystem::CheckIfOpenBoxesTutorialCompleted() {
  ShowStepIf(openBoxesTutorial, !Saver::HasKey(ConstantsValues::openBoxesTutKey));
}

void TutorialSystem::CheckIfOpenAccelerationTutorialCompleted() {
  // The level must match exactly: above it the step is not shown, even if its key is missing.
  ShowStepIf(openAccelerationTutorial,
             !Saver::HasKey(ConstantsValues::openAccelerationTutKey) &&
                 LevelController::HighestFlowerLevel() == LevelUpRewardController::levelForOpeningAcceleration);
}

void TutorialSystem::CheckIfOpenRewindTutorialCompleted() {
  ShowStepIf(openRewindTutorial,
             !Saver::HasKey(ConstantsValues::openRewindTutKey) &&
                 LevelController::HighestFlowerLevel() == LevelUpRewardController::levelForOpeningRewindTime &&
                 FlowerPotsController::instance->CheckIfAnyFlowerStayInFlowerpot());
}

void TutorialSystem::ShowWindowStep(Object& step, Object& target) {
  // Spotlight has to come first: it ends with SetWaiting(false), which would lift the hold that
  // the routine sets, and enabling the step already runs its aim.
  StepOf(step).Spotlight(target);
  ShowStepIf(step, true);
  StepOf(step).StartRoutine(SpawnGameWindowAfterAnimation(step));
}

Routine TutorialSystem::SpawnGameWindowAfterAnimation(Object& step) {
  StepOf(step).SetWaiting(true);
  co_await RealSeconds{kWindowOpeningSeconds};
  // This also forgets the last spotlight, so the next aim places the caption anew, around the
  // window as it now stands.
  StepOf(step).SetWaiting(false);
}

bool TutorialSystem::Complete(Object& step, std::string_view key) {
  step.Hide();
  // The step is hidden either way; true comes only from the call that stores the key, so a caller
  // can tell a first completion from a repeated one.
  if (Saver::HasKey(key)) return false;
  Saver::SetFlag(key);
  return true;
}

}  // namespace pg
