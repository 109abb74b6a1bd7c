#pragma once

#include "delivery/beds/field.h"
#include "engine/engine.h"

namespace pg::FlowerDelivery {

/// Rolls for weeds on the free beds and for bugs on the plants, when the level begins and then at a steady beat.
class HazardSpawner : public Component {
 public:
  explicit HazardSpawner(FieldsSystem& fields) : fields_(fields) {}

 protected:
  void OnStart() override;

 private:
  void Roll();
  void SpawnWeed();
  void SpawnBugs();

  FieldsSystem& fields_;
};

}  // namespace pg::FlowerDelivery
