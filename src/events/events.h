#pragma once

#include "events/announce/new_event_window.h"
#include "events/event_scene.h"
#include "events/list/events_scene.h"
#include "garden/garden_scene.h"

namespace pg::CommonEventLogic {

/// For the Preload scene, before the remote configuration is fetched.
void AddEventSingletons();

/// The garden's button to the events list.
class EventSceneLoader : public Component {
 public:
  EventSceneLoader();

  /// While it answers true, the button does nothing.
  std::function<bool()> purchaseUnderWay;

 private:
  void LoadScene();
};

/// What the events add to the garden.
struct GardenEvents {
  EventSceneLoader& sceneLoader;
  NewEventWindow& newEventWindow;
};

GardenEvents AddEvents(const GardenScene& garden);

}  // namespace pg::CommonEventLogic
