#pragma once

#include "engine/engine.h"

namespace pg {

class FlowerController;
class Flowerbed;

/// Merges a dropped flower with its twin on one bed.
class MergeFlower : public Component {
 public:
  explicit MergeFlower(Flowerbed& flowerbed) : flowerbed_(flowerbed) {}

  /// Sends the flower back when the bed holds no twin of it, or when the next level cannot be loaded.
  Task<> TryToMergeFlowers(Handle<FlowerController> mergeFlower);

 private:
  void Merge(FlowerController& target, FlowerController& dragged);

  Flowerbed& flowerbed_;
};

}  // namespace pg
