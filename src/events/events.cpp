/*
 * Connects the garden to the events. AddEventSingletons creates the persistent EventCycle;
 * AddEvents later gives each event of the cycle an OpenEventSystem, all sharing one window, and
 * makes the garden's button lead to the events list. Event::Of dereferences the cycle, so the
 * singletons have to come first.
 */
#include "events/events.h"

#include "events/announce/open_event_system.h"
#include "events/scene_switch.h"
#include "frame/loading/load_scene_system.h"
#include "frame/loading/scene_names.h"
#include "garden/tutorial/tutorial_system.h"
#include "services/ads/ad_system.h"

namespace pg::CommonEventLogic {

void AddEventSingletons() { AddPersistent<EventCycle>("EventCycle"); }

EventSceneLoader::EventSceneLoader() {
  Button& button = *object().Get<Button>();
  // A press that is ignored makes no sound.
  button.clicked.Disconnect(&button);
  button.clicked.Connect(this, &EventSceneLoader::LoadScene);
}

void EventSceneLoader::LoadScene() {
  // An unset purchaseUnderWay counts as no purchase.
  const bool activeBuying = purchaseUnderWay && purchaseUnderWay();
  Log(fmt::format("{} _purchaseManager.activeBuying", activeBuying));
  if (activeBuying || TutorialSystem::instance->CheckAccelerationRewindActiveTutorial()) return;
  ButtonClickAudio::PlayButtonClick();
  // Done once the press is accepted, before the ad and the scene switch.
  RememberGarden();
  AdSystem::instance->ShowInterstitialAds();
  LoadSceneSystem::instance->LoadingScene(SceneNames::kEvents);
}

GardenEvents AddEvents(const GardenScene& garden) {
  auto& window = ui::AddWindow<NewEventWindow>(*garden.windows, "NewEventWindow");
  for (const EventKind kind : kEventCycle) garden.scripts->Add<OpenEventSystem>(Event::Of(kind), window);
  return {garden.hud.eventsBtn->Add<EventSceneLoader>(), window};
}

}  // namespace pg::CommonEventLogic
