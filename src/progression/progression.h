#pragma once

namespace pg {

struct GardenScene;

/// Adds the accounts of the time spent away from the garden, which outlive every scene.
void AddProgressionSingletons();

/// Adds the boosters, quests, achievements, wheel, balloon, offline income and reset to the garden.
void AddProgression(const GardenScene& garden);

}  // namespace pg
