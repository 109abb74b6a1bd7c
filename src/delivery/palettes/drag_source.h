#pragma once

#include "delivery/palettes/cooldown.h"
#include "engine/engine.h"

namespace pg::FlowerDelivery {

/// A cell from which the player drags a copy of its item into play: a palette entry or a tool.
class DragSource : public Component {
 public:
  /// Fills its object, which must have a size.
  DragSource();

  void SetUnLockStatus(bool unlocked);
  /// Removes the last copy, whether it is in hand or at work.
  void DestroyItemInstance();

  bool isUnlocked() const { return isUnlocked_; }
  bool isReady() const { return !cooldown_.running(); }

 protected:
  virtual bool MayDrag() const { return true; }
  virtual void AddPicture(Object& parent) const = 0;
  /// Uses the item where its copy was let go. The copy is the callee's to destroy.
  virtual void Drop(Object& copy) = 0;

  void OnCreate() override { AddPicture(mainItem_); }
  void OnEnable() override { Update(); }
  void Update() override;
  void OnDisable() override;
  void OnFocus(bool focused) override;

  /// The cell cannot be dragged while it runs.
  Cooldown cooldown_;

 private:
  void BeginDrag(const Pointer& pointer);
  void EndDrag();

  Image& cell_;
  Object& mainItem_;
  Object& lockImage_;
  Image& cooldownImage_;
  Handle<Object> itemInstance_;
  Vec2 grip_;
  /// The copy is in hand.
  bool spawnItem_ = false;
  bool isUnlocked_ = false;
};

}  // namespace pg::FlowerDelivery
