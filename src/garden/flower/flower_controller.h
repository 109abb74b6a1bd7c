#pragma once

#include "garden/income/produce_income.h"

namespace pg {

class FlowerStorage;

/// A flower on the board: its picture, its level tag and its animations. Its object's position is its foot.
class FlowerController : public Component {
 public:
  FlowerController(int level, Sprite picture);
  /// The side of a flower's picture on the board.
  static float PlantSize(int level);

  /// Frees the slot that it stood in.
  void SetCurrentStorage(FlowerStorage& newStorage);
  FlowerStorage& currentStorage() const { return *currentStorage_; }

  void ChangeSortingLayerWhenDragging();
  void ReturnStartSortingLayerWhenDragging();
  bool lifted() const { return lifted_; }

  void PlayGrowAnimation();
  void PlayIdleAnimationAtStart();
  void PlayMergeAnimation();
  void PlayMergeParticleSystem();
  /// The flower is in its slot already; its picture glides there from a point on the canvas and settles.
  void PlayLandingAnimation(Vec2 from);
  void ShowIncome(double amount);
  /// Keeps the amount of the next payment ready, so that the frame in which it rises has no text to make.
  void PrepareIncome(double amount);
  /// Pays a tap on the flower in its pot.
  void ShowCoinsClickAnimation();

  const int currentLevel;
  const FlowerData data;
  /// Counts quick taps from 1 to 10, which spreads their labels; -1 once a drag has begun.
  int animValue = 0;

 private:
  void AddClips();

  /// All that is seen of the flower.
  Object& figure_;
  /// Squashes and stretches; the plant inside it sways.
  Object& body_;
  Object& plant_;
  Object& levelTag_;
  Animator& animator_;
  FlowerStorage* currentStorage_ = nullptr;
  bool lifted_ = false;
  Handle<Object> incomeAhead_;
};

/// Builds a flower that the player can drag; it belongs to no slot yet.
FlowerController& AddFlower(Object& parent, int level, Sprite picture);

}  // namespace pg
