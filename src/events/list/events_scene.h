#pragma once

#include "frame/kit/kit.h"

namespace pg::CommonEventLogic {

/// "EventsScene", for the other modes to add their share to.
struct EventsScene {
  ui::SceneSkeleton skeleton;
  /// An empty place of 980 x 250 for another mode's tile.
  Object& modeSlot;
};

EventsScene BuildEventsScene(Object& scene);

}  // namespace pg::CommonEventLogic
