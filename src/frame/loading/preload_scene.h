#pragma once

#include "engine/scene/object.h"

namespace pg {

/// Builds the first scene: the start-up screen, and those of the persistent singletons of core, frame and services that
/// do not exist yet.
void BuildPreloadScene(Object& scene);

}  // namespace pg
