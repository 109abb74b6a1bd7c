#pragma once

#include "engine/engine.h"

namespace pg {

/// The row of stones that counts the levels to the next crystal gift.
class GiftProgressController : public Component {
 public:
  GiftProgressController();

  /// Lays out the stones as they were before this level.
  void UnblockStone();
  /// Runs the line up to this level's stone and turns that over.
  void CheckGiftProgress() { StartRoutine(Advance()); }

 private:
  Routine Advance();
  void SetStone(int index, bool reached);

  Image& giftProgress_;
  std::vector<Image*> stones_;
};

}  // namespace pg
