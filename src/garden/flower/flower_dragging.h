#pragma once

#include "engine/engine.h"

namespace pg {

class FlowerController;
class Flowerbed;
class FlowerPot;
class FlowerStorage;

/// Lets the player tap a flower, and drag it to a slot, onto its twin or to the sell zone.
class FlowerDragging : public Component {
 public:
  explicit FlowerDragging(FlowerController& flower);

  void ReturnToStartPosition();
  /// Ends a drag that a window has interrupted.
  void ReturnToStartPositionWithoutChangingLayers();
  void ReturnToStartPositionAfterOpeningWindow() { ReturnToStartPositionWithoutChangingLayers(); }

  /// A locked flower takes no input and is no target for a merge.
  void SetLocked(bool locked);
  bool locked() const { return !touchable_.interactable; }

 protected:
  void OnFocus(bool focused) override;

 private:
  void OnPress();
  void OnTap();
  void OnBeginDrag(const Pointer& pointer);
  void OnDrag(const Pointer& pointer);
  void OnDrop();
  void DropOnPot(FlowerPot& pot);
  void DropOnBed(Flowerbed& bed, Vec2 point);
  void MoveInto(FlowerStorage& slot);
  void PutBack();

  FlowerController& flower_;
  Touchable& touchable_;
  /// From the flower's foot to the finger.
  Vec2 grip_;
  bool isDragging_ = false;
};

}  // namespace pg
