#pragma once

#include <functional>
#include <string>

#include "engine/graphics/particles.h"
#include "frame/kit/look.h"

namespace pg::ui {

/// A red mark that beats. It is shown; hide it while there is nothing to see.
Object& AttentionDot(Object& parent, std::string name, Vec2 at);
/// Golden rays that turn slowly, for behind a prize.
Object& Rays(Object& parent, Vec2 at, float diameter = 600);
/// Twinkles all the time within an area.
ParticleSystem& Sparkles(Object& parent, Vec2 at, Vec2 area);
/// Throws petals and leaves each time it comes into view, and on `Play`, from behind the parent's other children. In a
/// window, give it the panel.
ParticleSystem& Confetti(Object& parent, Vec2 at);

/// Endless motions in real time, around the scale and position that the object has now.
void Pulse(Object& object, float amount = 0.06f, float period = 1.2f);
void Bob(Object& object, float reach = 10, float period = 2);
/// Shakes the object every few seconds to catch the eye.
void Wiggle(Object& object);
/// Swells an object of scale 1 once.
void Pop(Object& object, float amount = 0.2f);

struct Flight {
  /// On the canvas.
  Vec2 from;
  int count = 10;
  /// Until the last icon has landed.
  float seconds = 1.1f;
  float size = 84;
  /// Runs then, unless the target is gone.
  std::function<void()> landed;
};

/// Icons burst from a point and fly into `target`, over the windows open now and beneath those that open later. The
/// returned object removes itself.
Object& FlyIcons(const Art& icon, Object& target, Flight flight = {});

}  // namespace pg::ui
