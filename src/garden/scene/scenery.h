#pragma once

#include "engine/engine.h"

namespace pg {

/// The sky with its clouds, the garden's surroundings, and butterflies.
void AddScenery(Object& world);

/// The 17 beds and the 9 pots, as the children of the returned objects in slot order.
Object& AddBeds(Object& world);
Object& AddPots(Object& world);

}  // namespace pg
