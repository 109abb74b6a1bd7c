/*
 * Toggles one animator flag in an endless routine started at each enabling; the object needs an
 * `Animator`.
 */
#include "frame/windows/trigger_animation.h"

#include "engine/base/random.h"
#include "engine/motion/animator.h"

namespace pg {

namespace {

constexpr int kShortestWait = 3;
constexpr int kLongestWait = 6;

}  // namespace

Routine TriggerAnimation::Repeat() {
  Animator& animator = *object().Get<Animator>();
  while (true) {
    animator.SetFlag(kFlag, true);
    co_await RealSeconds(Random::Looks().Int(kShortestWait, kLongestWait + 1));
    // The loop raises the flag again with no wait between.
    animator.SetFlag(kFlag, false);
  }
}

}  // namespace pg
