#pragma once

#include <array>

#include "delivery/beds/field.h"
#include "delivery/data/level_data.h"
#include "delivery/palettes/drag_source.h"

namespace pg::FlowerDelivery {

/// One entry of a palette.
class LockItemController : public DragSource {
 protected:
  explicit LockItemController(int itemIndex) : itemIndex_(itemIndex) {}

  /// Hands the item to what lies under a canvas point; false when there is nothing to hand it to.
  virtual bool PutAt(Vec2 point) const = 0;

  const int itemIndex_;

 private:
  bool MayDrag() const override;
  void Drop(Object& copy) override;
};

/// Keeps the seeds' cooldowns, which go on while their palette is hidden.
class SeedsSystem : public Component {
 public:
  std::array<Cooldown, kFlowerNames.size()> seedsCooldowns;

 protected:
  void OnEnable() override;

 private:
  void SetCooldownToSeeds(int seedIndex);
};

/// A packet of seeds, for a free bed.
class SeedsController : public LockItemController {
 public:
  SeedsController(int flower, const SeedsSystem& seedsSystem, const FieldsSystem& fieldsSystem)
      : LockItemController(flower), seedsSystem_(seedsSystem), fieldsSystem_(fieldsSystem) {}

 private:
  void OnEnable() override;
  void AddPicture(Object& parent) const override;
  bool PutAt(Vec2 point) const override;
  void StartCooldown(int seedIndex);

  const SeedsSystem& seedsSystem_;
  const FieldsSystem& fieldsSystem_;
};

/// A pot, for a table.
class FlowerPotItemController : public LockItemController {
 public:
  explicit FlowerPotItemController(int pot) : LockItemController(pot) {}

 private:
  void AddPicture(Object& parent) const override;
  bool PutAt(Vec2 point) const override;
};

/// A tin of paint, for a pot on a table.
class PaintController : public LockItemController {
 public:
  explicit PaintController(int paint) : LockItemController(paint) {}

 private:
  void AddPicture(Object& parent) const override;
  bool PutAt(Vec2 point) const override;
};

}  // namespace pg::FlowerDelivery
