#pragma once

#include "delivery/level/level_scene.h"
#include "delivery/map/map_scene.h"
#include "delivery/navigation.h"
#include "engine/engine.h"

namespace pg::FlowerDelivery {

/// The level loader and the progress, which live for the whole run.
void AddDeliverySingletons();
/// The mode's tile in the events list, 980 x 250.
void AddDeliveryTile(Object& slot);
/// The picture and the words of the window that announces the mode.
void AddDeliveryAnnouncement(Object& panel);

}  // namespace pg::FlowerDelivery
