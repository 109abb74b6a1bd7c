#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"

namespace pg {

/// Each particle draws its own value between the two.
struct Spread {
  float min = 0;
  float max = 0;
};

struct ParticleSettings {
  /// Each particle takes one of the sprites, and one of the colours if there are any.
  std::vector<Sprite> sprites;
  std::vector<Color> colors;
  /// How many `Play` throws at once.
  int burst = 12;
  /// How many follow each second until `Stop`.
  float rate = 0;
  /// The size of the box in which they appear.
  Vec2 area;
  Spread life{0.5f, 0.9f};
  Spread speed{150, 350};
  /// Degrees clockwise from straight up.
  Spread direction{-180, 180};
  /// Degrees a second.
  Spread spin{-180, 180};
  /// The width in canvas pixels.
  Spread size{30, 50};
  float endScale = 0.4f;
  /// Pixels a second squared, downward.
  float gravity = 0;
  /// How quickly they slow down, per second.
  float drag = 0;
  bool realTime = false;
  bool autoplay = false;
};

/// Throws small sprites that move with the object and fade as they age.
class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(ParticleSettings particleSettings) : settings(std::move(particleSettings)) {}

  void Play();
  /// Lets the living particles finish.
  void Stop() { emitting_ = false; }
  bool playing() const { return emitting_ || !particles_.empty(); }
  void Draw(Painter& painter, const Placement& placement) const override;
  /// Where each living particle is, as a square of its width around its middle, in the object's own coordinates.
  std::vector<Rect> Extents() const;

  ParticleSettings settings;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float rotation, spin, size, life, age;
    int sprite;
    Color color;
  };

  void Emit();
  Rect RectOf(const Sprite& sprite) const;

  std::vector<Particle> particles_;
  float owed_ = 0;
  bool emitting_ = false;
};

}  // namespace pg
