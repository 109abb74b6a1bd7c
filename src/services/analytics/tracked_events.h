#pragma once

#include <string_view>
#include <vector>

#include "engine/base/static.h"

namespace pg {

/// What analytics knows of one of the week-long events: its names, and the keys that hold its figures.
struct TrackedEvent {
  std::string_view name;
  std::string_view scene;
  /// The first entry; present while the event runs.
  std::string_view startKey;
  std::string_view countKey;
  std::string_view topLevelKey;
  /// The start of the present stretch on screen.
  std::string_view runningMarkKey;
  std::string_view totalMinutesKey;
};

/// The events enter themselves as the game starts.
inline Static<std::vector<TrackedEvent>> trackedEvents;

/// The minutes, to the whole second, since the instant stored under `key`; 0 without one or when it lies ahead.
float MinutesSinceStored(std::string_view key);

}  // namespace pg
