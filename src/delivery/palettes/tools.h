#pragma once

#include <array>

#include "delivery/beds/field.h"
#include "delivery/palettes/drag_source.h"
#include "delivery/tutorials/lessons.h"

namespace pg::FlowerDelivery {

enum class Tool { WateringCan, Rake, Spray };
inline constexpr int kToolCount = 3;

/// A tool that is dragged onto a bed, works there for a moment and then cools down.
class InventoryToolController : public DragSource {
 public:
  explicit InventoryToolController(Tool tool);

  /// While set, the tool works on this bed only.
  Handle<FieldPotController> tutorialBed;

 protected:
  void AddPicture(Object& parent) const override;
  void Drop(Object& copy) override;

 private:
  void StartCooldown();
  void StartUse(Object& copy, const FieldPotController& bed);

  Tool tool_;
};

/// The level's three tools.
class LevelInventoryToolController : public Component {
 public:
  explicit LevelInventoryToolController(Object& parent);

  InventoryToolController& Of(Tool tool) const { return *tools_[static_cast<int>(tool)]; }
  /// True frees them again.
  void BlockRakeAndWateringCanForSprayTutorial(bool usable);
  void DestroyInstances();

 private:
  std::array<InventoryToolController*, kToolCount> tools_{};
};

}  // namespace pg::FlowerDelivery
