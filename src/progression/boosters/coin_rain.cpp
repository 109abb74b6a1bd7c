/*
 * Builds two coin emitters once, with the component, and afterwards only starts or stops them.
 * Both boost signals lead to one check, which reads the acceleration system's present state
 * instead of anything the signal carries. That check gives each emitter its order every time, so a
 * repeated signal does no more than repeat the same choice.
 */
#include "progression/boosters/coin_rain.h"

#include "progression/boosters/acceleration_time_system.h"

namespace pg {
namespace {

// The emitter is a line as wide as the canvas, raised above its top edge by the largest coin's
// size, 66 for the heavy rain, so that coins come into being out of view.
ParticleSystem& AddRain(Object& parent, std::string name, float coinsASecond, Spread size) {
  return parent.AddChild(std::move(name), {0, kCanvas.min.y - size.max})
      .Add<ParticleSystem>(ParticleSettings{.sprites = {LoadSprite("ui/coin")},
                                            .burst = 0,
                                            .rate = coinsASecond,
                                            .area = {kCanvasSize.x, 0},
                                            .life = {2.2f, 3.2f},
                                            .speed = {200, 380},
                                            .direction = {174, 186},
                                            .size = size,
                                            .endScale = 0.7f,
                                            .gravity = 140});
}

}  // namespace

CoinRain::CoinRain()
    : particleCoinRain_(AddRain(object(), "particleCoinRain", 7, {44, 66})),
      particleCoinSmallRain_(AddRain(object(), "particleCoinSmallRain", 3, {34, 48})) {}

void CoinRain::OnEnable() {
  Listen(AccelerationTimeSystem::ChangeBoost, &CoinRain::CheckCurrentAccelerationAndSpawnRain);
  Listen(AccelerationTimeSystem::ChangeExtraAcceleration, &CoinRain::CheckCurrentAccelerationAndSpawnRain);
}

void CoinRain::CheckCurrentAccelerationAndSpawnRain() {
  const AccelerationTimeSystem& acceleration = *AccelerationTimeSystem::instance;
  const bool units = acceleration.countOfBoosting() > 0;
  // The light rain needs the units to be idle, so with both boosts running only the heavy one
  // plays.
  const bool extraAlone = !units && acceleration.extraAcceleration().timeLeft() > 0;
  units ? particleCoinRain_.Play() : particleCoinRain_.Stop();
  extraAlone ? particleCoinSmallRain_.Play() : particleCoinSmallRain_.Stop();
}

}  // namespace pg
