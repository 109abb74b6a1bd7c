/*
 * Shapes progress from 0 to 1 for animations. The "in" curves are written as formulas, and many
 * others are derived from them by Mirrored and InThenOut, which call back into Eased. Curve
 * applies an ease separately to each span between two keys.
 */
#include "engine/motion/ease.h"

#include "engine/base/geometry.h"

namespace pg {
namespace {

// Makes InBack dip to about -0.1 near t = 0.42, and OutBack rise to about 1.1 near t = 0.58.
constexpr float kOvershoot = 1.70158f;

float Bounce(float t) {
  // Four parabolas, each a quarter as high as the one before.
  const auto arc = [t](float middle, float top) { return (2.75f * t - middle) * (2.75f * t - middle) + top; };
  // The lowest parabola is the current one: at t = 0.5 the second gives 0.0156 + 0.75, about
  // 0.766.
  return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

float Mirrored(Ease in, float t) { return 1 - Eased(in, 1 - t); }

// For InQuad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InThenOut(Ease in, float t) { return t < 0.5f ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  // Makes the end exact: the OutElastic formula alone would give about 1.0005 here.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return Mirrored(Ease::InSine, t);
    case Ease::InOutSine: return InThenOut(Ease::InSine, t);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return Mirrored(Ease::InQuad, t);
    case Ease::InOutQuad: return InThenOut(Ease::InQuad, t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return Mirrored(Ease::InCubic, t);
    case Ease::InOutCubic: return InThenOut(Ease::InCubic, t);
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack: return Mirrored(Ease::InBack, t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    case Ease::OutBounce: return Bounce(t);
  }
  return t;
}

// Needs at least one key, in ascending order of time. With the keys {0, 0}, {0.6, 1.2} and {1, 1},
// t = 0.8 lies halfway through the last span and gives 1.1.
float Curve(float t, std::initializer_list<Keyframe> keys, Ease ease) {
  Keyframe previous = *keys.begin();
  if (t <= previous.time) return previous.value;
  for (const Keyframe& key : keys) {
    if (t < key.time) {
      // Here previous.time <= t < key.time, so the divisor is above 0 even where two keys share a
      // time; such a pair makes a jump.
      return Lerp(previous.value, key.value, Eased(ease, (t - previous.time) / (key.time - previous.time)));
    }
    previous = key;
  }
  return previous.value;
}

float Wave(float t) { return std::sin(t * 2 * kPi); }

}  // namespace pg
