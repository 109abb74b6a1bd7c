#pragma once

#include "engine/engine.h"

namespace pg {

class Flowerbed;

/// A box on a bed, which a tap opens into a flower. Its object's position is the middle of its base.
class BoxController : public Component {
 public:
  BoxController(Flowerbed& currentFlowerbed, int flowerLevel);

  void OpenBox();

 private:
  Routine Open();

  Flowerbed& currentFlowerbed_;
  int flowerLevel_;
  Touchable& touchable_;
  Animator& animator_;
};

}  // namespace pg
