#include "delivery/palettes/palette_entry.h"

#include "core/constants_values.h"
#include "delivery/art.h"
#include "delivery/delivery_events.h"
#include "delivery/layers.h"
#include "delivery/orders/table.h"
#include "delivery/tutorials/lessons.h"
#include "frame/audio_manager.h"
#include "frame/kit/kit.h"

namespace pg::FlowerDelivery {

bool LockItemController::MayDrag() const { return !IsDue(Lesson::Rake) && (itemIndex_ == 0 || IsDone(Lesson::First)); }

void LockItemController::AddPicture(Object& parent) const {
  switch (palette_) {
    case Palette::Seeds: AddSeedPacket(parent, itemIndex_); break;
    case Palette::Pots: ui::Picture(parent, "pot", PotSprite(itemIndex_), {}, {156, 140}); break;
    case Palette::Paints: ui::Picture(parent, "paint", PaintSprite(itemIndex_)); break;
  }
}

void LockItemController::Drop(Object& copy) {
  const Vec2 point = copy.CanvasPosition();
  Destroy(copy);
  const bool landed = palette_ == Palette::Seeds ? PlantAt(point) : PutOnTableAt(point);
  if (!landed) PlaySound(ConstantsValues::wrongStep);
}

bool LockItemController::PlantAt(Vec2 point) const {
  auto* bed = TargetAt<FieldPotController>(point, kBedLayer);
  if (!bed || !bed->IsFree()) return false;
  if (IsDue(Lesson::First) && bed != fields_.fields.front()) return false;
  bed->SpawnSprout(itemIndex_);
  if (IsDue(Lesson::WateringCan)) DeliveryEvents::FirstStepWateringCanTut.Emit();
  if (IsDue(Lesson::Spray)) DeliveryEvents::FirstStepSprayTut.Emit();
  return true;
}

bool LockItemController::PutOnTableAt(Vec2 point) const {
  auto* table = TargetAt<TableController>(point, kTableLayer);
  if (!table) return false;
  if (palette_ == Palette::Pots) {
    table->SetPotToOrder(itemIndex_);
  } else {
    table->SetPotColorToOrder(itemIndex_);
  }
  return true;
}

}  // namespace pg::FlowerDelivery
