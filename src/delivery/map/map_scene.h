#pragma once

#include "engine/engine.h"
#include "frame/kit/scene_skeleton.h"

namespace pg::FlowerDelivery {

/// What the shop needs of the map. `scripts` carries the crystal and dollar balances; give `HardCurrency` its
/// `marketWindow` and the map opens it.
ui::SceneSkeleton BuildLevelMapScene(Object& scene);

}  // namespace pg::FlowerDelivery
