#pragma once

#include "delivery/level/level_scene.h"

namespace pg::FlowerDelivery {

/// Adds the tutorial of the tool that this level introduces, if it is still due.
void AddToolTutorials(const LevelScene& level);

}  // namespace pg::FlowerDelivery
