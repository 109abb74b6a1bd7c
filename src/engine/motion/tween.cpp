/*
 * Moves values over time through one shared list of tweens, which Tweens::Advance steps while they
 * are live. The free functions add an entry whose closure writes the value, and return it so that
 * settings can be chained before its first step. The value's address makes a new tween stop the
 * old one; the object's address finds all tweens to stop for it. Stopping only ends a tween's
 * lifetime, and the sweep in Advance frees it later.
 */
#include "engine/motion/tween.h"

#include "engine/base/time.h"
#include "engine/graphics/image.h"

namespace pg {
namespace {

/// The start is read at the first step, so that a delayed tween goes on from wherever the value is by then.
template <class T>
Tween& Drive(const Owner& target, const Object& object, T& value, T to, float seconds) {
  // The value is captured by reference, so `target` must be what holds it: once the target is
  // dead, the closure is not called.
  auto apply = [&value, to, from = std::optional<T>()](float t) mutable {
    if (!from) from = value;
    // At exactly 1 the goal itself is stored, so no rounding from Lerp stays behind.
    value = t == 1 ? to : Lerp(*from, to, t);
  };
  return Tweens::Get().Add(target.lifetime(), &object, &value, seconds, apply);
}

}  // namespace

Tween& Tween::With(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::RealTime() {
  realTime_ = true;
  return *this;
}

Tween& Tween::Delay(float seconds) {
  elapsed_ = -seconds;
  return *this;
}

Tween& Tween::Looped(Loop loop, int passes) {
  loop_ = loop;
  passes_ = passes;
  return *this;
}

Tween& Tween::OnComplete(const Owner* owner, std::function<void()> action) {
  onComplete_ = Guard(owner, std::move(action));
  return *this;
}

void Tween::Advance() {
  elapsed_ += realTime_ ? Time::realDelta() : Time::delta();
  if (elapsed_ < 0) return;
  const bool ended = duration_ <= 0 || (passes_ != kForever && elapsed_ + Time::kRoundingSlack >= duration_ * passes_);
  // elapsed_ runs on over all passes: with a duration of 0.5, an elapsed 0.75 is pass 1 at t 0.5,
  // which a yoyo plays backward. A yoyo of 2 passes ends in pass 1 at t 1, so back at its start.
  const double pass = ended ? passes_ - 1 : std::floor(elapsed_ / duration_);
  const float t = ended ? 1 : static_cast<float>(elapsed_ / duration_ - pass);
  const bool backward = loop_ == Loop::Yoyo && std::fmod(pass, 2) == 1;
  apply_(Eased(ease_, backward ? 1 - t : t));
  if (!ended) return;
  Stop();
  if (onComplete_) onComplete_();
}

Tween& Tweens::Add(Lifetime target, const Object* object, const void* value, float seconds,
                   std::function<void(float)> apply) {
  for (const auto& tween : tweens_) {
    if (value && tween->value_ == value) tween->Stop();
  }
  Tween& tween = *tweens_.emplace_back(std::make_unique<Tween>());
  tween.target_ = std::move(target);
  tween.object_ = object;
  tween.value_ = value;
  tween.duration_ = seconds;
  tween.apply_ = std::move(apply);
  return tween;
}

void Tweens::StopAllOf(const Object& object) {
  for (const auto& tween : tweens_) {
    if (tween->object_ == &object) tween->Stop();
  }
}

void Tweens::Advance() {
  const auto live = [](const Tween& tween) {
    // The order matters: object_ may dangle, and is read only once target_ is known to be alive.
    return tween.lifetime().alive() && tween.target_.alive() && !(tween.object_ && tween.object_->doomed());
  };
  // The count is taken first, so a tween added by a callback waits for the next call; an index
  // stays valid when the vector grows.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    if (live(*tweens_[i])) tweens_[i]->Advance();
  }
  std::erase_if(tweens_, [&](const auto& tween) { return !live(*tween); });
}

Tween& MoveTo(Object& object, Vec2 position, float seconds) {
  return Drive(object, object, object.position, position, seconds);
}

Tween& MoveToCanvas(Object& object, Vec2 point, float seconds) {
  return MoveTo(object, object.parent()->CanvasTransform().Undo(point), seconds);
}

Tween& ScaleTo(Object& object, Vec2 scale, float seconds) {
  return Drive(object, object, object.scale, scale, seconds);
}

Tween& ScaleTo(Object& object, float scale, float seconds) { return ScaleTo(object, Vec2::All(scale), seconds); }

Tween& RotateTo(Object& object, float degrees, float seconds) {
  return Drive(object, object, object.rotation, degrees, seconds);
}

Tween& FadeTo(Object& object, float alpha, float seconds) {
  return Drive(object, object, object.alpha, alpha, seconds);
}

Tween& ColorTo(Graphic& graphic, Color color, float seconds) {
  return Drive(graphic, graphic.object(), graphic.color, color, seconds);
}

Tween& FillTo(Image& image, float fill, float seconds) {
  return Drive(image, image.object(), image.fill, fill, seconds);
}

// With neither object nor value given, StopTweens does not find it and no later tween replaces it.
Tween& TweenValue(const Owner* owner, float seconds, std::function<void(float)> apply) {
  return Tweens::Get().Add(owner->lifetime(), nullptr, nullptr, seconds, std::move(apply));
}

void StopTweens(const Object& object) { Tweens::Get().StopAllOf(object); }

}  // namespace pg
