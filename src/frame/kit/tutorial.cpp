#include "frame/kit/tutorial.h"

#include <array>
#include <cmath>

#include "engine/engine.h"
#include "frame/kit/pictures.h"
#include "frame/kit/text.h"
#include "frame/kit/window.h"

namespace pg::ui {

namespace {

constexpr float kTapSeconds = 1.1f;
constexpr float kDragSeconds = 2.1f;
constexpr Vec2 kFingertip{0.34, 0.07};
constexpr float kTilt = -22;
/// How far the glove reaches from its fingertip.
constexpr Vec2 kGloveReach{210, 235};
/// How far the fingertip lifts off.
constexpr Vec2 kLifted{22, 34};
/// The glove's size where a full one would hide something.
constexpr float kTightSize = 0.8f;
/// Weighs what the glove hides against the rounding below, which keeps a swaying target from flipping its side.
constexpr float kHiddenWeight = 400;
/// Where the finger and the palm are in the glove's picture.
constexpr Vec2 kFingerFrom{0.24f, 0.02f};
constexpr Vec2 kFingerTo{0.43f, 0.31f};
constexpr Vec2 kPalmFrom{0.02f, 0.26f};
constexpr Vec2 kPalmTo{0.96f, 1};
constexpr float kLookAgainSeconds = 0.5f;
constexpr float kMovedSlack = 4;
/// How far towards its edge a tap may land on a wide target, so that the glove reaches less beyond it.
constexpr float kLeanShare = 0.25f;
constexpr float kLeanMargin = 10;

class PopIn : public Component {
 protected:
  void OnEnable() override {
    object().scale = Vec2::All(0.7f);
    ScaleTo(object(), 1, 0.3f).With(Ease::OutBack).RealTime();
  }
};

}  // namespace

Hand::Hand()
    : ring_(Picture(object(), "ring", "ui/ring").object()),
      glove_(AddGlove(object())),
      from_(object()),
      to_(object()) {}

Hand& Hand::Tap(Spot spot) {
  from_ = to_ = spot;
  drags_ = false;
  Pose();
  return *this;
}

Hand& Hand::Drag(Spot from, Spot to) {
  from_ = from;
  to_ = to;
  drags_ = true;
  Pose();
  return *this;
}

void Hand::OnEnable() {
  seconds_ = 0;
  nextLook_ = 0;
  Pose();
}

void Hand::Update() {
  // Beneath a window it keeps still, as the scene does, rather than draw the eye to what cannot be touched now.
  const Object* window = TopmostWindow(SceneOf(object()));
  if (window && DrawOrderOf(*window) > DrawOrderOf(object())) return;
  seconds_ += Time::realDelta();
  Pose();
}

Vec2 Hand::Lean(Vec2 way) const {
  if (!tapped_) return {};
  const Vec2 room = tapped_->size() * kLeanShare - Vec2::All(kLeanMargin);
  return way * Vec2{std::max(room.x, 0.0f), std::max(room.y, 0.0f)};
}

Hand::Side Hand::FreeSide(Vec2 from, Vec2 to) {
  // Also whenever what it points at moves, as in a window that is opening.
  if (seconds_ >= nextLook_ || (from - lookedFrom_).length() + (to - lookedTo_).length() > kMovedSlack) {
    nextLook_ = seconds_ + kLookAgainSeconds;
    lookedFrom_ = from;
    lookedTo_ = to;
    const Rect reach{Vec2{std::min(from.x, to.x), std::min(from.y, to.y)} - kGloveReach,
                     Vec2{std::max(from.x, to.x), std::max(from.y, to.y)} + kGloveReach};
    const std::array touches{from, to};
    const std::array spared{from_.object(), to_.object()};
    std::vector<Rect> touched;
    readables_ = ReadablesBeneath(object(), reach, touches, spared, &touched);
    tapped_.reset();
    if (!drags_ && !touched.empty()) tapped_ = touched.back();
  }
  const Object* caption = object().parent()->Find("caption");
  const Rect words = caption ? Rect::Around(caption->CanvasPosition(), caption->size()) : Rect();
  const auto hidden = [&](const Side& side) {
    float area = 0;
    for (const Vec2 point : {from, Lerp(from, to, 0.5f), to}) {
      const Transform lifted{point + Lean(side.way) + kLifted * side.way, side.way * side.size, side.tilt};
      for (const Rect& part : GloveParts(glove_)) {
        const Rect glove = lifted.Bounds(part);
        // A glove off the screen is lost, and one over the words or a text hides what it should show.
        area += glove.Intersection(words).area() + glove.area() - glove.Intersection(kCanvas).area() +
                HiddenArea(glove, readables_);
      }
    }
    // Rounded, so that a target that sways does not make the hand change sides.
    return static_cast<int>(area * kHiddenWeight / (kGloveReach.x * kGloveReach.y));
  };
  // Tilted first, as it looks more natural; upright fits between buttons in a row, and a smaller glove between rows.
  static const std::array<Side, 16> kSides = [] {
    std::array<Side, 16> sides;
    auto next = sides.begin();
    for (const float size : {1.0f, kTightSize}) {
      for (const float tilt : {kTilt, 0.0f}) {
        for (const Vec2 way : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
          *next++ = {way, tilt * way.x * way.y, size};
        }
      }
    }
    return sides;
  }();
  return std::ranges::min(kSides, {}, hidden);
}

void Hand::Pose() {
  const float t = std::fmod(seconds_ / (drags_ ? kDragSeconds : kTapSeconds), 1.0f);
  const float touchAt = drags_ ? 0.2f : 0.35f, liftAt = drags_ ? 0.8f : 0.5f;
  const float lift = Curve(t, {{0, 1}, {touchAt, 0}, {liftAt, 0}, {1, 1}});
  const float travel = Curve(t, {{0, 0}, {0.28f, 0}, {0.72f, 1}, {1, 1}});
  const Vec2 from = from_.point(), to = to_.point();
  const Side side = FreeSide(from, to);
  const Vec2 tip = object().CanvasTransform().Undo(Lerp(from, to, travel) + Lean(side.way));

  glove_.position = tip + kLifted * side.way * lift;
  glove_.scale = side.way * side.size * Lerp(0.88f, 1, lift);
  glove_.rotation = side.tilt;
  glove_.alpha = drags_ ? Curve(t, {{0, 0}, {0.1f, 1}, {0.88f, 1}, {1, 0}}) : 1;

  const float ripple = std::clamp((t - touchAt) / (1 - touchAt), 0.0f, 1.0f);
  ring_.position = tip;
  ring_.scale = Vec2::All(drags_ ? 0.6f : Lerp(0.3f, 1.1f, Eased(Ease::OutQuad, ripple)));
  ring_.alpha = drags_ ? 1 - lift : (ripple > 0 ? 1 - ripple : 0);
}

std::array<Rect, 2> GloveParts(const Object& glove) {
  const Rect box = glove.rect();
  const auto part = [&](Vec2 min, Vec2 max) { return Rect{box.min + box.size() * min, box.min + box.size() * max}; };
  return {part(kFingerFrom, kFingerTo), part(kPalmFrom, kPalmTo)};
}

Object& AddGlove(Object& parent) {
  Object& glove = Picture(parent, "glove", "ui/hand").object();
  glove.pivot = kFingertip;
  glove.rotation = kTilt;
  return glove;
}

Hand& AddHand(Object& parent, std::string name, Vec2 at) { return parent.AddChild(std::move(name), at).Add<Hand>(); }

Object& Bubble(Object& parent, std::string name, Vec2 at, Vec2 size, Tail tail, float tailX) {
  Object& bubble = Picture(parent, std::move(name), "ui/bubble", at, size).object();
  if (tail == Tail::Down) Picture(bubble, "tail", "ui/bubble_tail", {tailX, size.y / 2 + 1});
  if (tail == Tail::Up) {
    const Sprite lit = LoadSprite("ui/bubble_tail").Recolored({{"#F0D9A4", "#FFFDF4"}});
    Picture(bubble, "tail", lit, {tailX, -size.y / 2 - 9}).object().rotation = 180;
  }
  return bubble;
}

Label& Caption(Object& parent, std::string_view key, Vec2 at, Vec2 size, Tail tail, float tailX) {
  Object& bubble = Bubble(parent, "caption", at, size, tail, tailX);
  bubble.Add<PopIn>();
  Picture(bubble, "leaf", "ui/leaf", -size / 2 + Vec2{76, 2}).object().rotation = -15;
  Picture(bubble, "blossom", "ui/blossom", -size / 2 + Vec2{24, 18}, {80, 80});
  Label& label = Text(bubble, "text", "", {0, -8}, size - Vec2{100, 56}, kBody.Sized(44));
  if (!key.empty()) SetKey(label, key);
  return label;
}

}  // namespace pg::ui
