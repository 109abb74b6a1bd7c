#pragma once

#include "garden/garden_scene.h"

namespace pg {

/// Builds the counters, the level emblem, quick buy with its sell zone and the feature buttons, and puts the components
/// that drive them on `scripts`.
GardenHud BuildGardenHud(Object& scripts, Object& hud);

}  // namespace pg
