#pragma once

#include "engine/engine.h"

namespace pg::CommonEventLogic {

/// The bin that swallows what is dropped on it, in the events and in the delivery levels.
class DeleteBtnController : public Component {
 public:
  static constexpr int kLayer = 10;

  DeleteBtnController();

  bool isOpened() const { return isOpened_; }
  bool Contains(Vec2 canvasPoint) const { return object().CanvasBounds().Contains(canvasPoint); }
  void OpenLid();
  void CloseLid();
  /// Swallows something, and shuts the lid after it.
  void OpenBin() { StartRoutine(CallBin()); }

 private:
  Routine CallBin();

  Animator& animator_;
  ParticleSystem* particles_;
  bool isOpened_ = false;
};

/// Adds the object "bin", 190 x 210.
DeleteBtnController& AddBin(Object& parent, Vec2 position);

}  // namespace pg::CommonEventLogic
