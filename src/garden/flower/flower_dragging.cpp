/*
 * Turns touches on one flower into paid taps, moves between slots, merges and sales. A one-finger
 * drag sets `isDragging_`, and the drop then tests what lies under the flower: a pot first, then a
 * bed, then the sell zone. A refused drop goes through ReturnToStartPosition, which also resets
 * the tap counter and looks for a sell hint again. The counter `animValue` lives in the flower and
 * links the two gestures, since a drag sets it to -1 to keep a tap from being paid.
 */
#include "garden/flower/flower_dragging.h"

#include "core/constants_values.h"
#include "frame/audio_manager.h"
#include "garden/board/open_flower_storage.h"
#include "garden/board/slot.h"
#include "garden/flower/flower_controller.h"
#include "garden/flower/merge_flower.h"
#include "garden/hints/delete_tutorial_controller.h"
#include "garden/income/click_on_flower_controller.h"
#include "garden/income/soft_currency.h"
#include "garden/scene/garden_popups.h"
#include "garden/selling/delete_flower_system.h"
#include "garden/tutorial/tutorial_system.h"

namespace pg {
namespace {

constexpr float kSellZoneDelay = 0.25f;
/// The point of the flower from which a drop is tested, relative to its foot.
constexpr Vec2 kRaycastFlowerPosition{0, -45};
/// A twin this far above the drop still counts as hit.
constexpr Vec2 kTwinReach = FromWorldUnits(0, 4);
constexpr int kTapLabels = 10;

bool HeldByTutorial() { return TutorialSystem::instance->CheckAccelerationRewindActiveTutorial(); }
bool OneFinger() { return Input::Get().touchCount() == 1; }

}  // namespace

FlowerDragging::FlowerDragging(FlowerController& flower) : flower_(flower), touchable_(object().Add<Touchable>()) {
  touchable_.pressed.Connect(this, &FlowerDragging::OnPress);
  touchable_.clicked.Connect(this, &FlowerDragging::OnTap);
  touchable_.dragBegan.Connect(this, &FlowerDragging::OnBeginDrag);
  touchable_.dragged.Connect(this, &FlowerDragging::OnDrag);
  touchable_.dragEnded.Connect(this, &FlowerDragging::OnDrop);
  // While a drag is on, the choice of button is left to the end of OnDrop.
  touchable_.released.Connect(this, [this] {
    if (!isDragging_) DeleteFlowerSystem::instance->MakeQuickBuyBtnActive();
  });
}

void FlowerDragging::SetLocked(bool locked) { touchable_.interactable = !locked; }

void FlowerDragging::OnPress() {
  if (HeldByTutorial()) return;
  if (OneFinger()) {
    DeleteFlowerSystem::instance->MakeDeleteBtnActive(kSellZoneDelay, flower_.currentLevel);
  } else {
    DeleteFlowerSystem::instance->MakeQuickBuyBtnActive();
  }
}

// Pays only in a slot whose object carries ProduceIncome. The counter runs from 1 to 10 and starts
// over: 10 becomes 11, which is set to 1. If a drag has left it at -1, the next tap raises it to 0
// and earns nothing.
void FlowerDragging::OnTap() {
  if (HeldByTutorial() || !flower_.currentStorage().object().Get<ProduceIncome>()) return;
  if (++flower_.animValue <= 0) return;
  if (flower_.animValue > kTapLabels) flower_.animValue = 1;
  flower_.ShowCoinsClickAnimation();
  SoftCurrency::instance->ListenClick(flower_.data.performance);
  ClickOnFlowerController::instance->IncrementTotalClickCount();
}

void FlowerDragging::OnBeginDrag(const Pointer& pointer) {
  if (HeldByTutorial()) return;
  DeleteTutorialController::instance->ResetTutorialByDrag();
  // Set before the fingers are counted, so a drag with two fingers cancels the tap too, although
  // it carries nothing.
  flower_.animValue = -1;
  if (!OneFinger()) return;
  isDragging_ = true;
  // Keeps the flower from jumping under the finger: a touch at (110, 220) on a foot at (100, 200)
  // gives a grip of (10, 20), and a finger at (150, 220) then puts the foot at (140, 200).
  grip_ = pointer.position - object().CanvasPosition();
  flower_.ChangeSortingLayerWhenDragging();
  PlaySound(ConstantsValues::flowerTakeSound);
}

void FlowerDragging::OnDrag(const Pointer& pointer) {
  if (isDragging_) object().SetCanvasPosition(pointer.position - grip_);
}

// This clears `isDragging_`, so a drop that still arrives afterwards finds nothing carried and
// ends in PutBack.
void FlowerDragging::OnFocus(bool focused) {
  if (!focused && isDragging_) ReturnToStartPosition();
}

void FlowerDragging::OnDrop() {
  // Cleared before any branch runs, so that no outcome of the drop leaves the flower following the
  // finger.
  const bool carried = std::exchange(isDragging_, false);
  const Vec2 point = object().CanvasPosition() + kRaycastFlowerPosition;
  if (HeldByTutorial() || locked()) {
    ReturnToStartPosition();
  } else if (!carried) {
    PutBack();
  } else if (const Object* pot = PointCast(point, LayerMask(GardenLayer::kPots))) {
    DropOnPot(*pot->Get<FlowerPot>());
  } else if (const Object* bed = PointCast(point, LayerMask(GardenLayer::kBeds))) {
    DropOnBed(*bed->Get<Flowerbed>(), point);
  } else if (PointCast(point, LayerMask(GardenLayer::kSellZone))) {
    DeleteFlowerSystem::instance->OpenDeleteFlowerWindow(flower_);
  } else {
    PutBack();
  }
  // A merge that needed no wait has asked for this flower's destruction by now, so these last
  // calls use none of its members.
  DeleteFlowerSystem::CheckDeletingFlower();
  DeleteFlowerSystem::instance->MakeQuickBuyBtnActive();
}

void FlowerDragging::DropOnPot(FlowerPot& pot) {
  if (pot.state.isBusy || !pot.state.isOpen) {
    PutBack();
  } else if (FlowerPot::CheckIfEarnTutorialCompleted() || pot.object().name == FlowerPot::kTutorialPotName) {
    // Undoes the -1 of the drag, so the first tap in the pot counts as 1 and is paid.
    flower_.animValue = 0;
    MoveInto(pot);
  } else {
    ReturnToStartPosition();
  }
}

// A free, open bed takes the flower. Otherwise the ray looks for a twin, whose own slot does the
// merging, so that slot need not be `bed`. The first twin hit decides: at the top level it brings
// the popup and the flower goes back.
void FlowerDragging::DropOnBed(Flowerbed& bed, Vec2 point) {
  if (bed.state.isOpen && !bed.state.isBusy) {
    if (FlowerPot::CheckIfEarnTutorialCompleted()) {
      MoveInto(bed);
    } else {
      ReturnToStartPosition();
    }
    return;
  }
  for (const Object* crown : RayCast(point, point + kTwinReach, LayerMask(GardenLayer::kFlowers))) {
    const FlowerController* hit = crown->GetInParents<FlowerController>();
    if (hit == &flower_ || hit->currentLevel != flower_.currentLevel) continue;
    if (hit->currentLevel == Limits::kFlowerLevels) {
      ShowMaxFlowerPopup();
    } else if (auto* merge = hit->currentStorage().object().Get<MergeFlower>()) {
      merge->TryToMergeFlowers(flower_);
      // No PutBack here: TryToMergeFlowers itself sends the flower back if the merge falls
      // through.
      return;
    }
    break;
  }
  PutBack();
}

void FlowerDragging::MoveInto(FlowerStorage& slot) {
  // Read before the slot takes the flower, because the landing glide starts from where the finger
  // let go.
  const Vec2 released = object().CanvasPosition();
  slot.AddFlowerToStorage(flower_);
  OpenFlowerStorage::instance->SetOpenedAndBusyFlowerBedForSaving();
  PlaySound(ConstantsValues::flowerPutSound);
  flower_.PlayLandingAnimation(released);
}

void FlowerDragging::PutBack() {
  ReturnToStartPosition();
  PlaySound(ConstantsValues::flowerPutSound);
}

// Plays no sound, unlike PutBack. The release point must be read before the position is zeroed, or
// the glide would have no distance to cover.
void FlowerDragging::ReturnToStartPosition() {
  const Vec2 released = object().CanvasPosition();
  flower_.animValue = 0;
  ReturnToStartPositionWithoutChangingLayers();
  flower_.ReturnStartSortingLayerWhenDragging();
  flower_.PlayLandingAnimation(released);
  DeleteTutorialController::instance->ShowDeleteTutorial();
}

void FlowerDragging::ReturnToStartPositionWithoutChangingLayers() {
  isDragging_ = false;
  object().position = {};
}

}  // namespace pg
