/*
 * Decides what an entry does where it is let go: seeds go to a bed, pots and paints to a table.
 * LockItemController::Drop asks the subclass's PutAt and sounds a wrong step when it fails. A
 * seed's cooldown travels by events: SeedsSystem stores the new wait and announces it, and the
 * entry with that number copies it into its own cooldown_.
 */
#include "delivery/palettes/palette_entry.h"

#include "core/constants_values.h"
#include "delivery/art.h"
#include "delivery/data/level_loader.h"
#include "delivery/delivery_events.h"
#include "delivery/layers.h"
#include "delivery/orders/table.h"
#include "delivery/tutorials/lessons.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"

namespace pg::FlowerDelivery {

// Nothing can be dragged while the rake lesson is due, and until the first lesson is done only
// item 0 can.
bool LockItemController::MayDrag() const { return !IsDue(Lesson::Rake) && (itemIndex_ == 0 || IsDone(Lesson::First)); }

void LockItemController::Drop(Object& copy) {
  if (!PutAt(copy.CanvasPosition())) PlaySound(ConstantsValues::wrongStep);
  DestroyItemInstance();
}

void SeedsSystem::OnEnable() { Listen(DeliveryEvents::SeedCooldown, &SeedsSystem::SetCooldownToSeeds); }

void SeedsSystem::SetCooldownToSeeds(int seedIndex) {
  seedsCooldowns[seedIndex] = Cooldown(UpgradeValue(Upgrade::SeedsCooldown));
  DeliveryEvents::InvokeShowingCooldown(seedIndex);
}

// Takes over from DragSource::OnEnable. Fetching the stored cooldown picks up one that began while
// the entry was hidden, and StartCooldown ends with the Update the base would have made.
void SeedsController::OnEnable() {
  Listen(DeliveryEvents::ShowCooldown, &SeedsController::StartCooldown);
  StartCooldown(itemIndex_);
}

void SeedsController::StartCooldown(int seedIndex) {
  if (seedIndex != itemIndex_) return;
  cooldown_ = seedsSystem_.seedsCooldowns[seedIndex];
  Update();
}

void SeedsController::AddPicture(Object& parent) const { AddSeedPacket(parent, itemIndex_); }

bool SeedsController::PutAt(Vec2 point) const {
  auto* bed = TargetAt<FieldPotController>(point, kBedLayer);
  if (!bed || !bed->IsFree()) return false;
  // The first lesson accepts only the first bed.
  if (IsDue(Lesson::First) && bed != fieldsSystem_.fields.front()) return false;
  bed->SpawnSprout(itemIndex_);
  if (IsDue(Lesson::WateringCan)) DeliveryEvents::InvokeFirstWateringCanTut();
  if (IsDue(Lesson::Spray)) DeliveryEvents::InvokeFirstStepSprayTut();
  return true;
}

void FlowerPotItemController::AddPicture(Object& parent) const {
  ui::Picture(parent, "pot", PotSprite(itemIndex_), {}, {156, 140});
}

bool FlowerPotItemController::PutAt(Vec2 point) const {
  auto* table = TargetAt<TableController>(point, kTableLayer);
  if (table) table->SetPotToOrder(itemIndex_);
  // True even if the order refuses the pot: the table sounds that itself, and Drop must not add a
  // second sound.
  return table != nullptr;
}

void PaintController::AddPicture(Object& parent) const { ui::Picture(parent, "paint", PaintSprite(itemIndex_)); }

bool PaintController::PutAt(Vec2 point) const {
  auto* table = TargetAt<TableController>(point, kTableLayer);
  if (table) table->SetPotColorToOrder(itemIndex_);
  return table != nullptr;
}

}  // namespace pg::FlowerDelivery
