/*
 * Carries an item from touch to drop: BeginDrag makes a copy in the active scene, the drag handler
 * moves it, and EndDrag hands it to the subclass's Drop. spawnItem_ holds only while the copy is
 * in hand, whereas itemInstance_ keeps track of it afterwards too, so that DestroyItemInstance can
 * also remove a copy at work.
 */
#include "delivery/palettes/drag_source.h"

#include "delivery/layers.h"
#include "frame/kit/kit.h"

namespace pg::FlowerDelivery {
namespace {

constexpr Color kLockedTint = Color::Hex(0xC9A57A);
constexpr Color kCooldownTint = Color::Hex(0x4A2C1A, 0.6f);
/// The cell size at which pictures have their own size.
constexpr float kFullCell = 190;

}  // namespace

DragSource::DragSource()
    : cell_(object().Add<Image>("delivery/cell")),
      mainItem_(object().AddChild("mainItem")),
      lockImage_(ui::Picture(object(), "lockImage", "ui/lock", {}, {64, 70}).object()),
      cooldownImage_(ui::Picture(object(), "cooldownImage", "delivery/cell", {}, object().size())) {
  // A cell 144 high shows its item at about 0.76 of full size.
  mainItem_.scale = Vec2::All(object().size().y / kFullCell);
  lockImage_.alpha = 0.7f;
  cooldownImage_.color = kCooldownTint;
  cooldownImage_.fillMode = FillMode::FromBottom;
  SetUnLockStatus(false);

  auto& touch = object().Add<Touchable>();
  touch.dragBegan.Connect(this, &DragSource::BeginDrag);
  touch.dragged.Connect(this, [this](const Pointer& pointer) {
    // The copy can vanish in mid-drag, for instance when focus is lost, while the pointer goes on
    // moving.
    if (spawnItem_) itemInstance_->SetCanvasPosition(pointer.position - grip_);
  });
  touch.dragEnded.Connect(this, &DragSource::EndDrag);
}

void DragSource::SetUnLockStatus(bool unlocked) {
  isUnlocked_ = unlocked;
  mainItem_.SetActive(unlocked);
  lockImage_.SetActive(!unlocked);
  cell_.color = unlocked ? Color{} : kLockedTint;
}

void DragSource::Update() {
  cooldownImage_.object().SetActive(!isReady());
  cooldownImage_.fill = cooldown_.shareLeft();
}

void DragSource::OnDisable() {
  DestroyItemInstance();
  // A cell that a tutorial holds back looks as if it were cooling down.
  cooldownImage_.fill = 1;
  // Once the component is enabled again, Update brings the cover back to the real cooldown.
  cooldownImage_.object().SetActive(!enabled());
}

void DragSource::OnFocus(bool focused) {
  if (!focused) DestroyItemInstance();
}

void DragSource::DestroyItemInstance() {
  if (itemInstance_) Destroy(*itemInstance_);
  itemInstance_ = nullptr;
  spawnItem_ = false;
}

void DragSource::BeginDrag(const Pointer& pointer) {
  if (!enabled() || !isUnlocked_ || !isReady() || spawnItem_ || !MayDrag()) return;
  spawnItem_ = true;
  const BuildScope building;
  itemInstance_ = Scenes::Get().active()->AddChild("itemInstance", object().CanvasPosition());
  itemInstance_->order = LevelOrder::kDragged;
  AddPicture(*itemInstance_);
  // Keeps the copy from jumping to the finger: a cell at 100 touched at 110 gives a grip of 10,
  // and the copy starts at 100.
  grip_ = pointer.position - object().CanvasPosition();
}

void DragSource::EndDrag() {
  // The flag falls before Drop runs, and a release with no copy in hand does nothing.
  if (std::exchange(spawnItem_, false)) Drop(*itemInstance_);
}

}  // namespace pg::FlowerDelivery
