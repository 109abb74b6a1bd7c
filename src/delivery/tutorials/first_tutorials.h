#pragma once

#include "delivery/level/level_scene.h"

namespace pg::FlowerDelivery {

/// Adds the tutorial of the first order or that of the paints, when one is due.
void AddFirstTutorials(const LevelScene& level);

}  // namespace pg::FlowerDelivery
