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

/// The scene's shop button shows `skeleton.manager.marketWindow`. When the run has ended meanwhile (a countdown, or a
/// return to the game, may end it while the switch to the scene is under way), nothing is built and no run begins: the
/// switch goes on to the events list, as the time-over window would.
std::optional<EventScene> BuildEventScene(Object& scene, EventKind kind);

}  // namespace pg::CommonEventLogic
