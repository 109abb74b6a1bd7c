#pragma once

#include "engine/engine.h"

namespace pg {

class FlowerStorage;

/// Shows how to sell the lowest flower when the garden is full and nothing can merge.
class DeleteTutorialController : public Singleton<DeleteTutorialController> {
 public:
  /// Decides again, unless the scene is being switched.
  static void InvokeDeleteTutorials();

  explicit DeleteTutorialController(Object& hands);

  void ShowDeleteTutorial();
  void ResetTutorial();
  /// Lets a gesture under way finish.
  void ResetTutorialByDrag() { target_ = nullptr; }

  /// The slot whose flower the hint would sell, if it is due.
  const FlowerStorage* target() const { return target_; }

 protected:
  void OnStart() override;

 private:
  Routine MoveHand(Vec2 startPos);

  Object& hand_;
  const FlowerStorage* target_ = nullptr;
};

}  // namespace pg
