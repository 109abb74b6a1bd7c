#pragma once

#include "events/bin.h"
#include "events/board/fruit_controller.h"

namespace pg::CommonEventLogic {

/// Carries an item under the finger, and puts it back in its slot when the drag ends.
class FruitDragging : public Component {
 public:
  FruitDragging(FruitController& item, DeleteBtnController& bin);

  /// The canvas point at which the item was let go.
  Signal<Vec2> dropped;

 protected:
  void OnFocus(bool focused) override;

 private:
  void OnBeginDrag(const Pointer& pointer);
  void OnDrag(const Pointer& pointer);
  void OnEndDrag();
  void ReturnToStartPosition();
  /// Ends the drag where the item is.
  void LetGo();

  FruitController& item_;
  DeleteBtnController& bin_;
  /// From the item to the finger, while it is dragged.
  std::optional<Vec2> grip_;
};

}  // namespace pg::CommonEventLogic
