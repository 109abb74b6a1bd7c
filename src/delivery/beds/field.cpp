/*
 * Runs the beds of a level: each bed keeps its open and weed flags and a handle to its plant, and
 * the bed tests in the header are derived from these. Calls about bugs and water pass through the
 * bed to its plant and do nothing when there is none. FieldsSystem lays the beds out in a grid,
 * opens the first ones and finds a bed by such a test.
 */
#include "delivery/beds/field.h"

#include <algorithm>

#include "core/constants_values.h"
#include "delivery/data/level_loader.h"
#include "delivery/delivery_events.h"
#include "delivery/layers.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"

namespace pg::FlowerDelivery {
namespace {

constexpr int kBedCount = 12;
constexpr int kBedsPerRow = 4;
constexpr Vec2 kFirstBed{-398, 104};
constexpr Vec2 kBedPitch{209, 184};

// Builds the weed once, hidden; the bed then shows and hides this same object.
Object& AddWeed(Object& bed) {
  constexpr Vec2 kRoot{0, 30};
  Object& weed = ui::Picture(bed, "weed", "delivery/weed", kRoot).object();
  // With the pivot at the bottom the weed scales up from its root.
  weed.pivot = {0.5, 1};
  // Position and alpha are set again because "die" leaves the weed moved and transparent.
  const auto grow = [&weed, kRoot](float t) {
    weed.position = kRoot;
    weed.alpha = 1;
    weed.scale = Vec2::All(Eased(Ease::OutBack, t));
  };
  const auto die = [&weed, kRoot](float t) {
    weed.position = kRoot + Vec2{0, -90} * Eased(Ease::InBack, t);
    weed.alpha = 1 - t * t;
  };
  // "sway" runs on a layer of its own and changes only the rotation, which the other two clips
  // leave alone.
  weed.Add<Animator>()
      .Add({.name = "die", .length = 0.6f, .pose = die})
      .Add({.name = "grow", .length = 0.4f, .pose = grow})
      .Add({.name = "sway",
            .length = 1.6f,
            .pose = [&weed](float t) { weed.rotation = 3 * Wave(t); },
            .loop = true,
            .layer = 1,
            .autoplay = true});
  weed.Hide();
  return weed;
}

}  // namespace

FieldPotController::FieldPotController(CommonEventLogic::DeleteBtnController& sceneBin)
    : bin(sceneBin),
      picture_(ui::Picture(object(), "picture", "delivery/bed_closed", {0, 26})),
      flowerPanel_(object().AddChild("flowerPanel", {0, -58})),
      weedObj_(AddWeed(object())),
      growTrigger_(ui::Picture(object(), "growTrigger", "delivery/drop", {66, 0}).object()) {
  object().Add<Collider>(kBedLayer);
  growTrigger_.Hide();
}

void FieldPotController::OpenFlowerField() {
  isOpen_ = true;
  picture_.sprite = LoadSprite("delivery/bed");
}

// A bed that is closed, weeded or taken only plays the wrong-step sound; the seed's cooldown
// starts only after a real planting.
void FieldPotController::SpawnSprout(int flowerIndex) {
  if (!IsFree()) return PlaySound(ConstantsValues::wrongStep);
  PlaySound(ConstantsValues::plantFlower);
  plant_ = flowerPanel_.AddChild("plant", {}, Plant::kSize).Add<Plant>(flowerIndex, *this);
  DeliveryEvents::InvokeSeedCooldown(flowerIndex);
}

void FieldPotController::DeleteFlower() {
  if (plant_) Destroy(plant_->object());
  // Clearing the handle here makes the bed free at once, whenever the object itself goes.
  plant_ = nullptr;
}

// The bed's state is not checked here; HazardSpawner calls this only for free beds.
void FieldPotController::SpawnWeed() {
  PlaySound(ConstantsValues::weedAppears);
  isWeed_ = true;
  weedObj_.Show();
  weedObj_.Get<Animator>()->Trigger("grow");
}

void FieldPotController::CleanWeed() {
  // The bed is free from this moment, while the weed is still fading.
  isWeed_ = false;
  Animator& animator = *weedObj_.Get<Animator>();
  animator.Trigger("die");
  // The flag is read when the delay ends, not now: a weed that has grown within those 0.6 seconds
  // stays visible.
  After(animator.ClipLength("die"), [this] { weedObj_.SetActive(isWeed_); });
}

void FieldPotController::SpawnBug() {
  if (plant_) plant_->SetBugs();
}

void FieldPotController::CleanBugs() {
  if (plant_) plant_->StopBugs();
}

void FieldPotController::WaterFlower() {
  if (plant_) plant_->GetFlowerWatering();
}

FieldsSystem::FieldsSystem(Object& parent, CommonEventLogic::DeleteBtnController& bin) {
  parent.order = LevelOrder::kBeds;
  for (int i = 0; i < kBedCount; ++i) {
    // The remainder gives the column and the quotient the row: bed 5 is in column 1, row 1, at
    // (-398 + 209, 104 + 184) = (-189, 288).
    const Vec2 position = kFirstBed + kBedPitch * Vec2{i % kBedsPerRow, i / kBedsPerRow};
    fields.push_back(&parent.AddChild("bed", position, kBedPitch).Add<FieldPotController>(bin));
  }
  // Must follow the loop, as it indexes the beds just added.
  OpenFields();
}

void FieldsSystem::OpenFields() {
  // The cap keeps the index within the beds that exist, however high the upgrade's value is.
  const int openCount = std::min(static_cast<int>(UpgradeValue(Upgrade::Fields)), kBedCount);
  for (int i = 0; i < openCount; ++i) fields[i]->OpenFlowerField();
}

void FieldsSystem::ReturnFlowersToFieldPosition() {
  for (FieldPotController* bed : fields) {
    // Plants that are not being dragged ignore this call.
    if (bed->isBusy()) bed->ReturnFlowerInField()->CheckMovingFlower();
  }
}

FieldPotController* FieldsSystem::First(Test test) const {
  const auto found = std::ranges::find_if(fields, test);
  return found == fields.end() ? nullptr : *found;
}

// Searches from the highest index down, so it may pick another bed than First when several pass.
FieldPotController* FieldsSystem::Last(Test test) const {
  const auto found = std::ranges::find_if(fields.rbegin(), fields.rend(), test);
  return found == fields.rend() ? nullptr : *found;
}

}  // namespace pg::FlowerDelivery
