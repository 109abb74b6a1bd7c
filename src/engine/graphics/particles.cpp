/*
 * Simulates a burst or a stream of small sprites in the object's own coordinates. Play and the
 * rate in Update both create particles through Emit. Update moves, ages and removes them, and Draw
 * turns age into scale and alpha. The settings are read afresh on every call, while a particle
 * keeps the values it drew at birth, among them an index into settings.sprites, so that list must
 * not shrink while particles live.
 */
#include "engine/graphics/particles.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/graphics/painter.h"

namespace pg {
namespace {

/// The last share of its life, over which a particle fades.
constexpr float kFadeShare = 0.35f;

float Draw(Spread spread) { return Random::Looks().Float(spread.min, spread.max); }

}  // namespace

// Calling this again adds another burst to the particles still alive. With a rate of 0 nothing
// follows the burst, and playing() turns false once its last particle has gone.
void ParticleSystem::Play() {
  for (int i = 0; i < settings.burst; ++i) Emit();
  emitting_ = settings.rate > 0;
}

void ParticleSystem::Emit() {
  if (settings.sprites.empty()) return;
  Random& random = Random::Looks();
  // Drawn once because it serves twice: a spin of 90 starts the particle turned by 90 degrees and
  // turns it 90 more each second. The pg:: is needed since the member Draw hides the free
  // function.
  const float spin = pg::Draw(settings.spin);
  particles_.push_back({.position = settings.area * Vec2{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)},
                        .velocity = Vec2{0, -pg::Draw(settings.speed)}.Rotated(pg::Draw(settings.direction)),
                        .rotation = spin,
                        .spin = spin,
                        .size = pg::Draw(settings.size),
                        .life = pg::Draw(settings.life),
                        .age = 0,
                        .sprite = random.Int(0, static_cast<int>(settings.sprites.size())),
                        .color = settings.colors.empty() ? color : random.Pick(settings.colors)});
}

void ParticleSystem::OnEnable() {
  if (settings.autoplay) Play();
}

void ParticleSystem::Update() {
  if (!playing()) return;
  const float seconds = settings.realTime ? Time::realDelta() : Time::delta();
  // Exponential decay makes drag independent of the frame rate: at a drag of 2, one step of 0.1 s
  // keeps exp(-0.2), about 0.82, just as two steps of 0.05 s do.
  const float kept = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * kept + Vec2{0, settings.gravity * seconds};
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting_) return;
  // The remainder below 1 carries over, so a rate of 30 at 60 updates a second owes 0.5 each time
  // and emits on every second update.
  for (owed_ += settings.rate * seconds; owed_ >= 1; --owed_) Emit();
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  emitting_ = false;
}

Rect ParticleSystem::RectOf(const Sprite& sprite) const {
  // All are drawn from one rectangle and scaled down, so that they share a texture.
  return Rect::Around({}, sprite.size() * (settings.size.max / sprite.size().x));
}

void ParticleSystem::Draw(Painter& painter, const Placement& placement) const {
  if (painter.Rehearsing()) {
    for (const Sprite& sprite : settings.sprites) {
      if (sprite) painter.DrawSprite(sprite, RectOf(sprite), placement, {color});
    }
    return;
  }
  for (const Particle& particle : particles_) {
    const Sprite& sprite = settings.sprites[particle.sprite];
    if (!sprite) continue;
    const Rect rect = RectOf(sprite);
    const float t = particle.age / particle.life;
    // With sizes up to 50 and an endScale of 0.4, a particle of size 30 starts at 0.6 and shrinks
    // towards 0.24.
    const float scale = particle.size / settings.size.max * Lerp(1, settings.endScale, t);
    Placement own = placement;
    own.transform = placement.transform.Then({particle.position, Vec2::All(scale), particle.rotation});
    // Alpha is unchanged until t reaches 0.65, then falls evenly: at t = 0.825 it is halved.
    own.alpha *= std::min(1.0f, (1 - t) / kFadeShare);
    painter.DrawSprite(sprite, rect, own, {particle.color});
  }
}

std::vector<Rect> ParticleSystem::Extents() const {
  std::vector<Rect> extents;
  for (const Particle& particle : particles_) {
    const float shrink = Lerp(1, settings.endScale, particle.age / particle.life);
    extents.push_back(Rect::Around(particle.position, Vec2::All(particle.size * shrink)));
  }
  return extents;
}

}  // namespace pg
