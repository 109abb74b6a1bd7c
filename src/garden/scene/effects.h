#pragma once

#include "engine/engine.h"

namespace pg {

/// Petals, leaves and sparkles that burst outward and flutter down; `power` scales their number, size and reach.
ParticleSettings PetalBurst(float power);

// One-off effects on a slot, which clear themselves away.
void PlayMergeBurst(Object& slot, Vec2 at);
void PlayPuff(Object& slot);
/// A hidden merge burst under `parent`, whose pictures are thus made ahead of the first merge.
void KeepMergeBurstReady(Object& parent);

}  // namespace pg
