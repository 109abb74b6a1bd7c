/*
 * Keeps what a slot holds in step with the scene: `item_` or `merge_` says what is there, and
 * `containedPanel_` is the parent of the item itself. Changes to the item are announced, so that
 * the rewind button can be checked again.
 */
#include "events/board/storage_controller.h"

#include "frame/kit/kit.h"
#include "garden/game_events.h"

namespace pg::CommonEventLogic {
namespace {

constexpr Vec2 kBedSize{204, 184};
constexpr Vec2 kPotSize{230, 320};
constexpr Vec2 kItemInPot{0, -60};
/// From the middle of a pot's picture up to its soil.
constexpr float kPotSoil = 51;

}  // namespace

StorageController::StorageController(const EventRules& rules, Kind kind) : kind_(kind) {
  const Vec2 itemAt = IsPot() ? kItemInPot : Vec2{};
  // Puts the picture where the item meets the ground: 55 for a bed, and -60 + 55 + 51 = 46 for a
  // pot.
  const Vec2 pictureAt = itemAt + Vec2{0, FruitController::kFoot + (IsPot() ? kPotSoil : 0)};
  object().SetSize(IsPot() ? kPotSize : kBedSize).Add<Collider>(IsPot() ? kPotLayer : kBedLayer);
  ui::Picture(object(), "picture", rules.Picture(IsPot() ? "pot" : "bed"), pictureAt);
  containedPanel_ = &object().AddChild("containedPanel", itemAt);
}

// The item must be inside a slot.
StorageController& StorageController::Of(const FruitController& item) {
  return *item.object().GetInParents<StorageController>();
}

BedState StorageController::State() const {
  // A timer takes precedence over an item.
  return merge_.value_or(BedState{item_ && !item_->sold() ? item_->level() : 0});
}

void StorageController::SetToStorage(FruitController& item) {
  // Clears before assigning, as a new item's slot is this very one and would otherwise lose it
  // again.
  Of(item).item_ = nullptr;
  item_ = item;
  item.object().SetParent(*containedPanel_);
  item.object().position = {};
  GameEvents::CheckRewindBtnStatus.Emit();
}

void StorageController::CleanStorage() {
  item_ = nullptr;
  merge_.reset();
  DestroyChildren(*containedPanel_);
  GameEvents::CheckRewindBtnStatus.Emit();
}

}  // namespace pg::CommonEventLogic
