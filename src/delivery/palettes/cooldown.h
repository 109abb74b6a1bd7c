#pragma once

#include "engine/engine.h"

namespace pg::FlowerDelivery {

/// A wait in game time, which begins when it is made and runs whether or not anything shows it.
class Cooldown {
 public:
  Cooldown() = default;
  explicit Cooldown(float seconds) : seconds_(seconds), endsAt_(Time::now() + seconds) {}

  bool running() const { return Time::now() < endsAt_; }
  float shareLeft() const { return running() ? static_cast<float>(endsAt_ - Time::now()) / seconds_ : 0; }

 private:
  float seconds_ = 0;
  double endsAt_ = 0;
};

}  // namespace pg::FlowerDelivery
