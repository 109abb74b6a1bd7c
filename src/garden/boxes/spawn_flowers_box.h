#pragma once

#include <vector>

#include "engine/engine.h"

namespace pg {

class Flowerbed;

/// Drops boxes onto free beds, and keeps the queue of those that found none.
class SpawnFlowersBox : public Singleton<SpawnFlowersBox> {
 public:
  static constexpr float kDropSeconds = 15;

  /// `flowerbedForFirstBuying` takes the box that the tutorial has the player buy.
  explicit SpawnFlowersBox(Flowerbed& flowerbedForFirstBuying) : flowerbedForFirstBuying_(flowerbedForFirstBuying) {}

  /// Without a free bed the box is lost, so test for one first.
  void SpawnFlowerBox(int level);
  /// The caller saves the board.
  void SpawnFlowerBox(int level, Flowerbed& flowerbed);
  /// Boxes that find no free bed join the queue.
  void SpawnFlowersAndMakeQueue(int level, int countOfFlower);
  void SpawnBoxesFromQueue();
  void ResetSpawnTime() { timeLeft_ = kDropSeconds; }
  void ResetQueue();

  /// One flower level for each waiting box.
  std::vector<int> queueOfSpawningFlowers;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void LoadQueue();

  Flowerbed& flowerbedForFirstBuying_;
  float timeLeft_ = kDropSeconds;
};

}  // namespace pg
