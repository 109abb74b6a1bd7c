#pragma once

namespace pg::FlowerDelivery {

/// From the events list to the map.
void EnterDeliveryMode();
/// From the window that announces the mode to the map.
void EnterDeliveryModeFromAnnouncement();
void ReturnToMainMode();
void SwitchToMap();
/// Plays the level that the loader holds.
void SwitchToLevel();

}  // namespace pg::FlowerDelivery
