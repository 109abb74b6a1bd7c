/*
 * Moves an item with the finger and reports where it was let go. `grip_` is the whole state: it
 * has a value during a drag, and the other handlers do nothing without it. A drag ends by a drop,
 * by loss of focus or by the item leaving play, and the last two report no drop.
 */
#include "events/board/fruit_dragging.h"

#include "core/constants_values.h"
#include "frame/audio_manager.h"

namespace pg::CommonEventLogic {
namespace {

constexpr int kSortingOrderForDragging = 50;
constexpr float kLiftedScale = 1.12f;

}  // namespace

FruitDragging::FruitDragging(FruitController& item, DeleteBtnController& bin) : item_(item), bin_(bin) {
  item.touchable.dragBegan.Connect(this, &FruitDragging::OnBeginDrag);
  item.touchable.dragged.Connect(this, &FruitDragging::OnDrag);
  item.touchable.dragEnded.Connect(this, &FruitDragging::OnEndDrag);
  // The item is not moved back here, so one that merges while held flies off from under the
  // finger.
  item.leftPlay.Connect(this, [this] {
    if (grip_) bin_.CloseLid();
    LetGo();
  });
}

void FruitDragging::OnBeginDrag(const Pointer& pointer) {
  if (Input::Get().touchCount() != 1) return;
  // Keeps the distance at which it was grabbed, so the item does not jump to the finger. A finger
  // at (110, 50) on an item at (100, 40) gives (10, 10).
  grip_ = pointer.position - object().CanvasPosition();
  object().order = kSortingOrderForDragging;
  object().scale = Vec2::All(kLiftedScale);
  PlaySound(ConstantsValues::flowerTakeSound);
}

void FruitDragging::OnDrag(const Pointer& pointer) {
  if (!grip_) return;
  const Vec2 point = pointer.position - *grip_;
  object().SetCanvasPosition(point);
  bin_.Contains(point) ? bin_.OpenLid() : bin_.CloseLid();
}

void FruitDragging::OnEndDrag() {
  if (!grip_) return;
  const Vec2 point = object().CanvasPosition();
  // The point is read before this resets the position, and `dropped` comes last because its
  // receiver may move or destroy the item.
  ReturnToStartPosition();
  dropped.Emit(point);
}

void FruitDragging::OnFocus(bool focused) {
  if (focused || !grip_) return;
  bin_.CloseLid();
  ReturnToStartPosition();
}

void FruitDragging::ReturnToStartPosition() {
  LetGo();
  object().position = {};
  item_.ResetClicks();
}

void FruitDragging::LetGo() {
  grip_.reset();
  object().order = 0;
  object().scale = Vec2::All(1);
}

}  // namespace pg::CommonEventLogic
