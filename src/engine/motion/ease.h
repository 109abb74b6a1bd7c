#pragma once

#include <initializer_list>

namespace pg {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuart,
  InBack,
  OutBack,
  OutElastic,
  OutBounce
};

/// Maps 0..1 to the eased fraction.
float Eased(Ease ease, float t);

struct Keyframe {
  float time;
  float value;
};

/// The value at `t` of a curve that eases from key to key: `Curve(t, {{0, 0}, {0.6, 1.2}, {1, 1}})`.
float Curve(float t, std::initializer_list<Keyframe> keys, Ease ease = Ease::InOutSine);

/// One full sine wave as `t` goes from 0 to 1.
float Wave(float t);

}  // namespace pg
