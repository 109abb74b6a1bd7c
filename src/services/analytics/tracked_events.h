#pragma once

#include <array>
#include <string_view>

#include "core/constants_values.h"

namespace pg {

/// What analytics knows of one of the week-long events: its names, and the keys that hold its figures.
struct TrackedEvent {
  std::string_view name;
  std::string_view scene;
  /// The first entry; present while the event runs.
  std::string_view startKey;
  std::string_view countKey;
  std::string_view topLevelKey;
  /// The start of the present stretch in focus.
  std::string_view runningMarkKey;
  std::string_view totalMinutesKey;
};

inline constexpr std::array<TrackedEvent, 4> kTrackedEvents = [] {
  using namespace ConstantsValues;
  return std::array<TrackedEvent, 4>{{
      {"Fruit", "FruitEvent", startPlayingFruitsKey, fruitEventCountKey, biggestFruitKey, fruitTimeInGameKey,
       totalFruitGameTimeKey},
      {"Cactus", "CactusEvent", startPlayingCactusKey, cactusEventCountKey, biggestCactusKey, cactusTimeInGameKey,
       totalCactusGameTimeKey},
      {"Mushroom", "MushroomEvent", startPlayingMushroomKey, mushroomEventCountKey, biggestMushroomKey,
       mushroomTimeInGameKey, totalMushroomGameTimeKey},
      {"Vegetable", "VegetableEvent", startPlayingVegetableKey, vegetableEventCountKey, biggestVegetableKey,
       vegetableTimeInGameKey, totalVegetableGameTimeKey},
  }};
}();

/// The minutes, to the whole second, since the instant stored under `key`; 0 without one.
float MinutesSinceStored(std::string_view key);

}  // namespace pg
