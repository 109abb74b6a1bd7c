#pragma once

#include "engine/graphics/particles.h"

namespace pg {

/// Rains coins on the garden: heavily while acceleration units run, lightly during an extra acceleration alone.
class CoinRain : public Component {
 public:
  CoinRain();
  void CheckCurrentAccelerationAndSpawnRain();

 protected:
  void OnEnable() override;

 private:
  ParticleSystem& particleCoinRain_;
  ParticleSystem& particleCoinSmallRain_;
};

}  // namespace pg
