#pragma once

#include "events/boosters/rewind_window.h"
#include "events/run/event.h"
#include "frame/kit/kit.h"

namespace pg::CommonEventLogic {

/// An event's scene, for the shop to add its share to.
struct EventScene {
  Event& event;
  /// Its `scripts` carry the `HardCurrency`.
  ui::SceneSkeleton skeleton;
  CurrencyController& currency;
  FruitRewindWindow& rewindWindow;
};

/// The scene's shop button shows `skeleton.manager.marketWindow`. When the event cannot be entered any more by the time
/// its scene is built, nothing is built and no run begins: the switch goes on to the events list. A run whose week ran
/// out during the switch goes on into the scene, which shows it end.
std::optional<EventScene> BuildEventScene(Object& scene, EventKind kind);

}  // namespace pg::CommonEventLogic
