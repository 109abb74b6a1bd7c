#pragma once

#include "engine/engine.h"

namespace pg::FlowerDelivery {

/// Holds game time still while its object is shown. With several shown, time goes on when the last is hidden.
class PauseController : public Component {
 protected:
  void OnEnable() override {
    ++*shown_;
    Time::SetScale(0);
  }
  void OnDisable() override {
    if (--*shown_ == 0) Time::SetScale(1);
  }

 private:
  static inline Static<int> shown_{0};
};

}  // namespace pg::FlowerDelivery
