#pragma once

#include "event_variants/event_rules.h"

namespace pg::CommonEventLogic {

/// Loads the event's items and its scene, and then lets go of the garden's flowers.
void EnterEvent(const EventRules& rules);
/// Loads the garden's flowers and its scene.
void ReturnToGarden();
/// Notes what the garden needs to go on earning and dropping boxes while the player is away.
void RememberGarden();

}  // namespace pg::CommonEventLogic
