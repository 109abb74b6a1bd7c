#pragma once

#include "engine/engine.h"

namespace pg::FlowerDelivery {

/// A cell from which the player drags a copy of its item into play: a palette entry or a tool.
class DragSource : public Component {
 public:
  /// Fills its object, which must have a size.
  DragSource();

  void SetUnLockStatus(bool unlocked);
  /// The cell cannot be dragged until this much game time has passed, whether it is shown meanwhile or not.
  void StartCooldown(float seconds);
  void DestroyItemInstance();

  bool isUnlocked() const { return isUnlocked_; }
  bool isReady() const { return Time::now() >= readyAt_; }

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

 private:
  void BeginDrag(const Pointer& pointer);
  void EndDrag();

  Image& cell_;
  Object& mainItem_;
  Object& lockImage_;
  Image& cooldownImage_;
  Handle<Object> itemInstance_;
  Vec2 grip_;
  double readyAt_ = 0;
  float cooldownTime_ = 0;
  bool isUnlocked_ = false;
};

}  // namespace pg::FlowerDelivery
