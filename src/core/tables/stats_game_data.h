#pragma once

#include "core/tables/all_data.h"
#include "core/tables/stats_holders.h"
#include "engine/scene/object.h"

namespace pg {

/// Holds the balance tables: the events' from its creation, the garden's once the player's branch is known.
/// A table is loaded in place, so a reference to it stays good. A bad table is reported and leaves the others alone.
class StatsGameData : public Singleton<StatsGameData> {
 public:
  /// All zeros until `HasFlowerStats`.
  const FlowerStatsHolder& CurrentFlowerStats() const { return flowerStats_; }
  bool HasFlowerStats() const { return hasFlowerStats_; }

  const FruitStatsHolder& CurrentFruitStats() const { return *fruitStats_; }
  const CactusStatsHolder& CurrentCactusStats() const { return *cactusStats_; }
  const MushroomStatHolder& CurrentMushroomStats() const { return *mushroomStats_; }
  const VegetableStatsHolder& CurrentVegetableStats() const { return *vegetableStats_; }

  /// Loads the first garden table for the default balance branch and the second for any other.
  void LoadFlowerData(std::string_view flowerBalanceBranch, std::string_view defaultBranch);
  void LoadFlowersGameData(std::string_view path);

  const FruitStatsHolder& LoadFruitGameData();
  const CactusStatsHolder& LoadCactusData();
  const MushroomStatHolder& LoadMushroomData();
  const VegetableStatsHolder& LoadVegetableData();

 protected:
  void OnCreate() override;

 private:
  FlowerStatsHolder flowerStats_;
  bool hasFlowerStats_ = false;
  std::shared_ptr<FruitStatsHolder> fruitStats_ = std::make_shared<FruitStatsHolder>();
  std::shared_ptr<CactusStatsHolder> cactusStats_ = std::make_shared<CactusStatsHolder>();
  std::shared_ptr<MushroomStatHolder> mushroomStats_ = std::make_shared<MushroomStatHolder>();
  std::shared_ptr<VegetableStatsHolder> vegetableStats_ = std::make_shared<VegetableStatsHolder>();
};

}  // namespace pg
