#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/object.h"

namespace pg {

class Image;

enum class Loop { Restart, Yoyo };

/// Moves a value over time: in game time and easing out, unless told otherwise. It ends with its target, and a new
/// tween of the same value replaces it. Keep a `Handle<Tween>` to stop one early.
///
///     ScaleTo(panel, 1.09f, 0.3f).With(Ease::InOutSine).RealTime().OnComplete(this, [this] { Settle(); });
class Tween : public Owner {
 public:
  static constexpr int kForever = -1;

  Tween& With(Ease ease);
  Tween& RealTime();
  Tween& Delay(float seconds);
  /// `passes` counts each way of a yoyo.
  Tween& Looped(Loop loop, int passes = kForever);
  /// Runs unless the tween is stopped or `owner` dies first.
  Tween& OnComplete(const Owner* owner, std::function<void()> action);
  /// Leaves the value where it is.
  void Stop() { EndLifetime(); }

 private:
  friend class Tweens;
  void Advance();

  Lifetime target_;
  const Object* object_ = nullptr;
  const void* value_ = nullptr;
  std::function<void(float)> apply_;
  std::function<void()> onComplete_;
  float duration_ = 0;
  double elapsed_ = 0;
  int passes_ = 1;
  Ease ease_ = Ease::OutQuad;
  Loop loop_ = Loop::Restart;
  bool realTime_ = false;
};

/// The running tweens.
class Tweens {
 public:
  static Tweens& Get();

  /// `value`, if given, identifies what is changed; `object` is what `StopTweens` knows it by.
  Tween& Add(Lifetime target, const Object* object, const void* value, float seconds, std::function<void(float)> apply);
  void StopAllOf(const Object& object);
  void Advance();

 private:
  std::vector<std::unique_ptr<Tween>> tweens_;
};

/// To a position relative to the parent.
Tween& MoveTo(Object& object, Vec2 position, float seconds);
Tween& MoveToCanvas(Object& object, Vec2 point, float seconds);
Tween& ScaleTo(Object& object, Vec2 scale, float seconds);
Tween& ScaleTo(Object& object, float scale, float seconds);
Tween& RotateTo(Object& object, float degrees, float seconds);
Tween& FadeTo(Object& object, float alpha, float seconds);
Tween& ColorTo(Graphic& graphic, Color color, float seconds);
Tween& FillTo(Image& image, float fill, float seconds);
/// Calls `apply` each frame with the eased fraction, for as long as `owner` lives.
Tween& TweenValue(const Owner* owner, float seconds, std::function<void(float)> apply);
/// Stops the tweens of the object and of its graphics.
void StopTweens(const Object& object);

}  // namespace pg
