/*
 * Holds the state of a single slot and the flower or box that stands in it. `OpeningStorage` keeps
 * the flags and the picture, `FlowerStorage` the parent object of the plants, and beds and pots
 * add their own touch handling. The board's saves read these flags, so a change to the plants must
 * be matched by a change to the flags. A tap on a locked slot leads to `OfferSlot`, which chooses
 * the window to show.
 */
#include "garden/board/slot.h"

#include "core/constants_values.h"
#include "core/saver.h"
#include "frame/audio_manager.h"
#include "garden/board/open_flower_storage.h"
#include "garden/board/slot_groups.h"
#include "garden/flower/flower_controller.h"
#include "garden/selling/delete_flower_system.h"
#include "garden/tutorial/tutorial_system.h"

namespace pg {

OpeningStorage::OpeningStorage(Sprite blockSprite, Sprite unblockSprite)
    : picture_(object().AddChild("picture").Add<Image>(blockSprite)),
      blockSprite_(std::move(blockSprite)),
      unblockSprite_(std::move(unblockSprite)) {}

void OpeningStorage::UnlockStorage() {
  isOpen = true;
  picture_.sprite = unblockSprite_;
}

void OpeningStorage::BlockStorage() {
  isOpen = false;
  picture_.sprite = blockSprite_;
}

void OpeningStorage::DeleteFlowerFromStorage(Object& flower) {
  // The flags are cleared before the save, which reads them; in the other order the file would
  // still hold the deleted flower.
  currentFlowerLevelIn = 0;
  isBusy = false;
  OpenFlowerStorage::instance->SetOpenedAndBusyFlowerBedForSaving();
  Destroy(flower);
}

FlowerStorage::FlowerStorage(Vec2 foot)
    : state(*object().Get<OpeningStorage>()), parentForFlowers(object().AddChild("parentForFlowers", foot)) {}

void FlowerStorage::AddFlowerToStorage(FlowerController& flower) {
  flower.SetCurrentStorage(*this);
  state.isBusy = true;
  state.isBox = false;
  state.currentFlowerLevelIn = flower.currentLevel;
  flower.object().SetParent(parentForFlowers);
  // The position is relative to the new parent, so zero puts the flower at the foot of the slot.
  flower.object().position = {};
  flower.ReturnStartSortingLayerWhenDragging();
}

bool FlowerStorage::CheckIsBusyFlowerStorage() const {
  if (state.isBusy && state.currentFlowerLevelIn > 0) return true;
  // The children count as well as the flags, so a slot can be busy while its flags say empty. A
  // child already marked for destruction does not hold the slot.
  return std::ranges::any_of(parentForFlowers.children(), [](const Object* child) { return !child->doomed(); });
}

FlowerController* FlowerStorage::flower() const { return parentForFlowers.GetInChildren<FlowerController>(); }

void FlowerStorage::ResetData() {
  // `isOpen` is not touched, so a reset empties a slot without locking it.
  state.isBusy = state.isBox = false;
  state.currentFlowerLevelIn = 0;
}

void FlowerStorage::DestroyForReset() { DestroyChildren(parentForFlowers); }

void FlowerStorage::OfferSlot(const Handle<Object>& extraWindow, bool onlyVipSlotsLeft) const {
  PlaySound(ConstantsValues::buttonClickSound);
  // The best offer appears only when no slots but the VIP ones are left and it has not been
  // bought; in the other cases the window for one extra slot is shown.
  const bool bestOffer = onlyVipSlotsLeft && !Saver::HasKey(ConstantsValues::bestOfferBoughtKey);
  if (const auto& window = bestOffer ? OpenFlowerStorage::instance->bestOfferWindow : extraWindow) window->Show();
}

Flowerbed::Flowerbed(Vec2 foot) : FlowerStorage(foot) {
  object().Add<Collider>(GardenLayer::kBeds);
  object().Add<Touchable>().clicked.Connect(this, &Flowerbed::OnTap);
}

// Sets neither the box flag nor the level, both of which a save reads.
void Flowerbed::AddFBoxToStorage(Object& box) {
  state.isBusy = true;
  box.SetParent(parentForFlowers);
  box.position = {};
  object().Get<SpriteSortingLayer>()->ChangeSortingLayer(box);
}

void Flowerbed::OnTap() {
  if (state.isOpen || TutorialSystem::instance->CheckActiveTutorials()) return;
  // Once the beds not yet earned are exactly as many as the VIP beds, levels have no more to give.
  const int unearned = Limits::kFlowerbeds - FlowerbedsController::instance->CountEarnedFlowerbeds();
  OfferSlot(OpenFlowerStorage::instance->extraFlowerbedWindow, unearned == std::ssize(FlowerbedsController::kVipBeds));
}

FlowerPot::FlowerPot(Vec2 foot) : FlowerStorage(foot) {
  object().Add<Collider>(GardenLayer::kPots);
  object().Add<ProduceIncome>(*this);
  auto& touchable = object().Add<Touchable>();
  touchable.clicked.Connect(this, &FlowerPot::OnTap);
  touchable.released.Connect(this, [] { DeleteFlowerSystem::instance->MakeQuickBuyBtnActive(); });
}

void FlowerPot::AddFlowerToStorage(FlowerController& flower) {
  // The base call comes first, so the pot's flags and the flower's parent are set before income
  // starts and the tutorial checks run.
  FlowerStorage::AddFlowerToStorage(flower);
  object().Get<ProduceIncome>()->SetFlower(flower);
  TutorialSystem& tutorial = *TutorialSystem::instance;
  if (TutorialSystem::Complete(tutorial.earnTutorial, ConstantsValues::earnTutKey)) {
    tutorial.CheckIfBuyFlowerTutorialCompleted();
  }
  tutorial.CheckIfOpenRewindTutorialCompleted();
}

bool FlowerPot::CheckIfEarnTutorialCompleted() { return Saver::HasKey(ConstantsValues::earnTutKey); }

void FlowerPot::OnTap() {
  if (state.isOpen || TutorialSystem::instance->CheckActiveTutorials()) return;
  const int unearned = Limits::kFlowerPots - FlowerPotsController::instance->CountEarnedFlowerpots();
  OfferSlot(OpenFlowerStorage::instance->extraFlowerpotWindow, unearned == std::ssize(FlowerPotsController::kVipPots));
}

}  // namespace pg
