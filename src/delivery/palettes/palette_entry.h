#pragma once

#include "delivery/beds/field.h"
#include "delivery/palettes/drag_source.h"

namespace pg::FlowerDelivery {

enum class Palette { Seeds, Pots, Paints };
inline constexpr int kPaletteCount = 3;

/// One entry of a palette: a seed for a bed, or a pot or a paint for a table.
class LockItemController : public DragSource {
 public:
  LockItemController(Palette palette, int itemIndex, const FieldsSystem& fields)
      : palette_(palette), itemIndex_(itemIndex), fields_(fields) {}

 protected:
  bool MayDrag() const override;
  void AddPicture(Object& parent) const override;
  void Drop(Object& copy) override;

 private:
  bool PlantAt(Vec2 point) const;
  bool PutOnTableAt(Vec2 point) const;

  Palette palette_;
  int itemIndex_;
  const FieldsSystem& fields_;
};

}  // namespace pg::FlowerDelivery
