/*
 * Adds decorations and small motions to objects, all in real time. Endless motions and the wiggle
 * are poses of an animator on a "motion" child, which change the object from there; Pop is a
 * single tween. FlyIcons hands a flight to a FlyingIcons component, which moves its icons on each
 * update, pops the target as each one lands, and then removes its object.
 */
#include "frame/kit/effects.h"

#include <algorithm>

#include "engine/engine.h"
#include "frame/kit/pictures.h"
#include "frame/kit/window.h"
#include "frame/windows/trigger_animation.h"

namespace pg::ui {

namespace {

/// Runs on a child, which leaves the object free to have an animator of its own.
Animator& Motion(Object& object) {
  // Each call adds a child of its own, so several motions can run on one object at once.
  Animator& animator = object.AddChild("motion").Add<Animator>();
  animator.realTime = true;
  return animator;
}

// `pose` gets the share of the period that has passed, from 0 to 1. It has to look the same at
// both ends, or the object jumps at each repeat.
void Repeat(Object& object, float period, std::function<void(float)> pose) {
  Motion(object).Add({.name = "Idle", .length = period, .pose = std::move(pose), .loop = true, .autoplay = true});
}

/// Moves the icons of one flight.
class FlyingIcons : public Component {
 public:
  FlyingIcons(const Sprite& sprite, Object& target, Flight flight) : target_(target), flight_(std::move(flight)) {
    Random& random = Random::Looks();
    for (int i = 0; i < flight_.count; ++i) {
      Object& icon = Picture(object(), "icon", sprite, flight_.from, Vec2::All(flight_.size)).object();
      // At scale zero the icon stays unseen until the first Move.
      icon.scale = {};
      const Vec2 scatter = Vec2{0, random.Float(60, 200)}.Rotated(random.Float(0, 360));
      // Spreads the starts evenly from 0 to kStagger: of ten icons the second waits 0.3 / 9 =
      // 0.033 of the flight. A lone icon waits the full 0.3, so that it too lands at the end.
      const float delay =
          flight_.count > 1 ? kStagger * static_cast<float>(i) / static_cast<float>(flight_.count - 1) : kStagger;
      icons_.push_back({&icon, flight_.from + scatter, delay, random.Float(-40, 40)});
    }
  }

 protected:
  void Update() override {
    // With the target gone there is nowhere to fly, so the flight ends early and `landed` is not
    // called.
    if (!target_) return Destroy(object());
    elapsed_ += Time::realDelta() / flight_.seconds;
    // Read anew on each update, so the icons follow a target that moves.
    const Vec2 goal = target_->CanvasPosition();
    for (const Icon& icon : icons_) {
      // A landed icon is hidden and so passed over here, which keeps it from popping the target
      // again.
      if (icon.object->active()) Move(icon, goal);
    }
    if (elapsed_ < 1) return;
    Destroy(object());
    if (flight_.landed) flight_.landed();
  }

 private:
  // Shares of the whole flight.
  static constexpr float kBurst = 0.28f;
  static constexpr float kStagger = 0.3f;

  struct Icon {
    Object* object;
    Vec2 rest;
    float delay;
    float tilt;
  };

  // `out` runs during the first 0.28 of the flight and carries the icon to its scattered rest.
  // `home` starts after that and the icon's delay, and takes 1 - 0.28 - 0.3 = 0.42. So an icon
  // without delay lands at 0.7, and one with the full delay at 1, just when Update ends the
  // flight.
  void Move(const Icon& icon, Vec2 goal) {
    const float out = std::min(elapsed_ / kBurst, 1.0f);
    const float home = std::clamp((elapsed_ - kBurst - icon.delay) / (1 - kBurst - kStagger), 0.0f, 1.0f);
    const Vec2 start = Lerp(flight_.from, icon.rest, Eased(Ease::OutCubic, out));
    // The two axes ease differently, which bends the path.
    icon.object->position = {Lerp(start.x, goal.x, Eased(Ease::InOutSine, home)),
                             Lerp(start.y, goal.y, Eased(Ease::InBack, home))};
    icon.object->scale = Vec2::All(Eased(Ease::OutBack, out) * Lerp(1, 0.75f, home));
    icon.object->rotation = icon.tilt * (1 - home);
    if (home < 1) return;
    icon.object->Hide();
    Pop(*target_, 0.15f);
  }

  Handle<Object> target_;
  Flight flight_;
  std::vector<Icon> icons_;
  float elapsed_ = 0;
};

}  // namespace

Object& AttentionDot(Object& parent, std::string name, Vec2 at) {
  Object& dot = Picture(parent, std::move(name), "ui/dot", at).object();
  Pulse(dot, 0.1f, 0.9f);
  return dot;
}

Object& Rays(Object& parent, Vec2 at, float diameter) {
  Object& rays = Picture(parent, "rays", "ui/rays", at, Vec2::All(diameter)).object();
  Repeat(rays, 20, [&rays](float t) { rays.rotation = 360 * t; });
  return rays;
}

ParticleSystem& Sparkles(Object& parent, Vec2 at, Vec2 area) {
  return parent.AddChild("sparkles", at)
      .Add<ParticleSystem>(ParticleSettings{.sprites = {LoadSprite("ui/sparkle")},
                                            .burst = 3,
                                            .rate = 5,
                                            .area = area,
                                            .life = {0.7f, 1.3f},
                                            .speed = {5, 30},
                                            .spin = {-60, 60},
                                            .size = {30, 62},
                                            .endScale = 0.2f,
                                            .realTime = true,
                                            .autoplay = true});
}

ParticleSystem& Confetti(Object& parent, Vec2 at) {
  // One drawing serves as three kinds of petal: as it is, with its pink turned white, and in blue.
  const Sprite blossom = LoadSprite("ui/blossom");
  Object& confetti = parent.AddChild("confetti", at);
  // Thrown from behind whatever else the parent holds, so that no petal falls over a text or a button.
  confetti.SetSiblingIndex(0);
  return confetti.Add<ParticleSystem>(
      ParticleSettings{.sprites = {blossom, blossom.Recolored({{"#FF8AB8", "#FFFFFF"}}),
                                   blossom.Recolored({{"#FF8AB8", "#8FD9FF"}, {"#FFD0E4", "#D9F4FF"}}),
                                   LoadSprite("ui/leaf"), LoadSprite("ui/sparkle")},
                       .burst = 40,
                       .life = {1.6f, 2.6f},
                       .speed = {500, 1400},
                       .direction = {-80, 80},
                       .size = {40, 70},
                       .endScale = 0.8f,
                       .gravity = 900,
                       .drag = 1.6f,
                       .realTime = true,
                       .autoplay = true});
}

// Pulse and Bob apply only their own change, so that they add to whatever else scales or moves the object.
void Pulse(Object& object, float amount, float period) {
  // `applied` holds the factor already in the scale, and dividing by it takes the last change out
  // before the new one goes in. An object of scale 2 at factor 1.06 stands at 2.12, and at factor
  // 1.03 next it gets 2.12 * 1.03 / 1.06 = 2.06. The factor must never reach 0, as it is divided
  // by on the next call. The shared pointer lets copies of the pose use one record.
  Repeat(object, period, [&object, amount, applied = std::make_shared<float>(1)](float t) {
    const float factor = 1 + amount * Wave(t);
    object.scale = object.scale * (factor / std::exchange(*applied, factor));
  });
}

void Bob(Object& object, float reach, float period) {
  // Adds only the difference from the last offset: going from 10 to 8 moves the object by -2, so
  // moves made by others in between are kept.
  Repeat(object, period, [&object, reach, applied = std::make_shared<float>(0)](float t) {
    const float offset = reach * Wave(t);
    object.position.y += offset - std::exchange(*applied, offset);
  });
}

void Wiggle(Object& object) {
  const BuildScope building;
  Animator& animator = Motion(object);
  // The factor 1 - t lets three swings die down to 0. The pose sets the rotation outright, so an
  // object that rests at another angle would lose it.
  animator.Add({.name = "Wiggle",
                .length = 0.7f,
                .pose = [&object](float t) { object.rotation = 10 * Wave(3 * t) * (1 - t); },
                .flag = TriggerAnimation::kFlag});
  animator.object().Add<TriggerAnimation>();
}

// Sets the scale instead of multiplying it, so that pops in quick succession, as from landing
// icons, don't add up.
void Pop(Object& object, float amount) {
  object.scale = Vec2::All(1 + amount);
  ScaleTo(object, 1, 0.25f).RealTime();
}

// The icons live in the active scene, or under the stage's root when no scene is active.
Object& FlyIcons(const Art& icon, Object& target, Flight flight) {
  Object* scene = Scenes::Get().active();
  Object& within = scene ? *scene : Stage::Get().root();
  Object& flying = within.AddChild("flyingIcons");
  flying.Add<OverOpenWindows>(within);
  flying.Add<FlyingIcons>(icon.sprite, target, std::move(flight));
  return flying;
}

}  // namespace pg::ui
