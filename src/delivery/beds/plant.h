#pragma once

#include "engine/engine.h"

namespace pg::FlowerDelivery {

class FieldPotController;

/// A plant on a bed: it grows from a sprout through a bud into a flower, which can be dragged to a table or the bin.
class Plant : public Component {
 public:
  static constexpr Vec2 kSize{170, 176};

  Plant(int kind, FieldPotController& bed);

  /// Shortens the growing that is left; the watering can does this once to a plant.
  void GetFlowerWatering();
  /// Bugs settle only on a plant that rests in its bed.
  void SetBugs();
  void StopBugs();
  /// Puts a flower that is being dragged back in its bed.
  void CheckMovingFlower();

  bool readyToMove() const { return readyToMove_; }
  bool isWatering() const { return isWatering_; }
  bool isBug() const { return isBug_; }

  const int flowerIndex;

 protected:
  void OnStart() override;

 private:
  Routine Grow();
  Routine ChangeInto(Sprite stage, const char* clip);
  void ShowHideGrowTrigger(bool status);
  void BeginDrag(const Pointer& pointer);
  void Drag(const Pointer& pointer);
  void EndDrag();
  void ReturnToStartPosition();

  FieldPotController& bed_;
  Image& picture_;
  Animator& animator_;
  Object& bugs_;
  ParticleSystem& sparkles_;
  Touchable& touch_;
  /// As a sprout: the whole growing time. As a bud: what is left of it.
  float allGrowingTime_;
  Vec2 grip_;
  bool readyToMove_ = false;
  bool isWatering_ = false;
  bool isBug_ = false;
  bool dragged_ = false;
};

}  // namespace pg::FlowerDelivery
