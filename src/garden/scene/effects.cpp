/*
 * Makes short-lived particle effects as children of a slot. `AddEffect` starts the particles and
 * books the removal of the whole object, so whatever a caller hangs on it goes too. The merge
 * burst adds two flashes to its petals, and the copy made ahead is built from the same settings
 * and pictures.
 */
#include "garden/scene/effects.h"

namespace pg {
namespace {

/// Above every flower that stands in a slot.
constexpr int kEffectOrder = 100;
// Shared by the real burst and the one made ahead, so both ask for the same petals.
constexpr float kMergePower = 1.3f;

Object& AddEffect(Object& slot, Vec2 at, ParticleSettings settings) {
  Object& effect = slot.AddChild("effect", at);
  effect.order = kEffectOrder;
  auto& particles = effect.Add<ParticleSystem>(std::move(settings));
  particles.Play();
  // The longest particle life decides the removal, about 1.08 s for a merge burst, so its 0.4 s
  // flashes finish first. The returned reference must not be kept beyond that.
  particles.After(particles.settings.life.max, [&effect] { Destroy(effect); });
  return effect;
}

void AddMergeFlashes(Object& effect) {
  for (const char* picture : {"ui/glow", "ui/ring"}) {
    Object& flash = effect.AddChild("flash", {}, {260, 260});
    flash.Add<Image>(picture).color = Color::Hex(0xFFFBEA);
  }
}

}  // namespace

ParticleSettings PetalBurst(float power) {
  const Sprite petal = LoadSprite("garden/petal");
  const auto tinted = [&](const char* color) { return petal.Recolored({{"#FFD0E4", color}}); };
  // Number and speed grow in proportion to `power`, life and size with its square root. A power of
  // 1.3 gives 20 particles, as 20.8 is cut down, and 3 gives 48.
  return {.sprites = {petal, tinted("#FFF08A"), tinted("#FFFFFF"), LoadSprite("ui/leaf"), LoadSprite("ui/sparkle")},
          .burst = static_cast<int>(16 * power),
          .life = {0.55f * std::sqrt(power), 0.95f * std::sqrt(power)},
          .speed = {260 * power, 560 * power},
          .spin = {-300, 300},
          .size = {26 * std::sqrt(power), 44 * std::sqrt(power)},
          .endScale = 0.7f,
          .gravity = 420,
          .drag = 3};
}

void PlayMergeBurst(Object& slot, Vec2 at) {
  Object& effect = AddEffect(slot, at, PetalBurst(kMergePower));
  AddMergeFlashes(effect);
  for (Object* flash : effect.children()) {
    flash->scale = Vec2::All(0.3f);
    ScaleTo(*flash, 1.15f, 0.4f).With(Ease::OutCubic);
    FadeTo(*flash, 0, 0.4f).With(Ease::InQuad);
  }
}

void KeepMergeBurstReady(Object& parent) {
  Object& effect = parent.AddChild("mergeBurst");
  effect.Add<ParticleSystem>(PetalBurst(kMergePower));
  AddMergeFlashes(effect);
}

void PlayPuff(Object& slot) {
  AddEffect(slot, {0, -20},
            {.sprites = {LoadSprite("garden/puff")},
             .colors = {Color::Hex(0xFFFFFF), Color::Hex(0xFFF1CE)},
             .burst = 9,
             .area = {80, 30},
             .life = {0.3f, 0.5f},
             .speed = {200, 340},
             .direction = {-110, 110},
             .size = {36, 62},
             .drag = 4});
}

}  // namespace pg
