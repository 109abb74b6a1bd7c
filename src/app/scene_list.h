#pragma once

#include "engine/scene/scenes.h"

namespace pg {

/// Names every scene of the game, and puts each together from the modes that have a share in it.
void RegisterScenes(Scenes& scenes);

}  // namespace pg
