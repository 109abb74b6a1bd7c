#pragma once

#include "events/event_scene.h"
#include "frame/kit/scene_skeleton.h"
#include "garden/garden_scene.h"

namespace pg {

/// The crystal shop with the current offer, for a scene that has a crystal counter.
void AddShop(const ui::SceneSkeleton& scene);
/// The same, and the event's rewind packs.
void AddShop(const CommonEventLogic::EventScene& scene);
/// The same, and the offer pop-ups, the extra beds and pots and VIP membership.
void AddShop(const GardenScene& garden);

/// From the choice of a product until its grant has finished.
bool IsPurchaseUnderWay();

}  // namespace pg
