/*
 * Lays out the events list, with the current event on a large tile and the others queued below.
 * CurrentEvent chooses from the schedules, and SortEvent rebuilds tile and queue when that choice
 * changes, checking at the start, after a pause and when a run finishes. In between, the tile
 * looks after its own state. The title, the back button and the empty slot for another mode are
 * made once.
 */
#include "events/list/events_scene.h"

#include "events/list/event_tile.h"
#include "events/scene_switch.h"
#include "services/ads/ad_system.h"

namespace pg::CommonEventLogic {
namespace {

/// The item that stands for an event in the queue.
constexpr int kEmblemLevel = 10;

/// The event that is open, or else the one that the player is waiting for.
std::optional<EventKind> CurrentEvent() {
  using Test = bool (*)(EventSchedule&);
  // Ranked tests: each is tried on the whole cycle before the next, so an open event wins over one
  // that merely has a start timer, even if that one comes earlier in the cycle.
  constexpr Test kTests[] = {[](EventSchedule& schedule) { return schedule.CheckOpeningEvent(); },
                             [](EventSchedule& schedule) { return schedule.HasStartTimer(); },
                             [](EventSchedule& schedule) { return schedule.HasFirstLaunch(); }};
  for (const Test test : kTests) {
    for (const EventKind kind : kEventCycle) {
      if (test(Event::Of(kind).schedule)) return kind;
    }
  }
  return std::nullopt;
}

void AddQueueEntry(Object& queue, const EventRules& rules) {
  Object& card = ui::Card(queue, fmt::format("{}Entry", rules.name), {}, {322, 366});
  Object& window = card.AddChild("view", {0, -54}, {270, 200});
  window.clipsChildren = true;
  // Slightly larger than the 270 x 200 view that clips it, so no gap shows at the edges.
  ui::Picture(window, "scenery", rules.Picture("scenery"), {0, -8}, {280, 223});
  // 488 x 380 at 0.6 is about 293 x 228, which reaches some 11 and 14 beyond the view on each
  // side.
  ui::Picture(card, "frame", "events/picture_frame", window.position, {488, 380}).object().scale = Vec2::All(0.6f);
  ui::Picture(card, "emblem", rules.ItemPicture(kEmblemLevel), {0, -44}, {170, 170});
  ui::Picture(card, "lock", "ui/lock", {112, 30}, {64, 64});
  ui::LocalizedText(card, "name", rules.texts.name, {0, 112}, {286, 96}, ui::kHeading.Sized(36));
}

/// Gives the large tile to the current event, and queues the others behind it.
class SortEvent : public Component {
 public:
  explicit SortEvent(FinishEventByTimeController& finishEvent)
      : finishEvent_(finishEvent),
        tilePlace_(object().AddChild("current", {0, -335})),
        queue_(ui::Row(object(), "queue", {0, 425}, 12)) {
    ui::LocalizedText(ui::Plank(object(), "sign", {0, 176}, {480, 110}), "text", "event_coming_next", {0, -6},
                      {400, 70}, ui::kLight);
    EventCycle::instance->finished.Connect(this, &SortEvent::Sort);
  }

 protected:
  void OnStart() override { Sort(); }
  void OnPause(bool paused) override {
    if (!paused) Sort();
  }

 private:
  void Sort() {
    // With no candidate the list keeps what it shows, or starts with the cycle's first event.
    const EventKind current = CurrentEvent().value_or(shown_.value_or(kEventCycle.front()));
    // Stores the choice and compares it with the last one, so an unchanged tile is left alone. On
    // the first call shown_ is empty, and the list is built.
    if (std::exchange(shown_, current) == current) return;
    const BuildScope building;
    DestroyChildren(tilePlace_);
    DestroyChildren(queue_);
    tilePlace_.AddChild(fmt::format("{}Tile", RulesOf(current).name)).Add<EventTile>(Event::Of(current), finishEvent_);
    for (int place = 1; place < std::ssize(kEventCycle); ++place)
      AddQueueEntry(queue_, RulesOf(Following(current, place)));
  }

  FinishEventByTimeController& finishEvent_;
  Object& tilePlace_;
  Object& queue_;
  std::optional<EventKind> shown_;
};

void LeaveList() {
  AdSystem::instance->ShowInterstitialAds();
  ReturnToGarden();
}

}  // namespace

EventsScene BuildEventsScene(Object& scene) {
  const ui::SceneSkeleton skeleton = ui::BuildSceneSkeleton(scene);
  ui::Picture(skeleton.world, "background", "events/fair");
  ui::LocalizedText(ui::Plank(skeleton.hud, "title", {0, -868}, {560, 130}), "text", "event_list_title", {0, -6},
                    {480, 90}, ui::kTitle);
  ui::IconButton(skeleton.hud, "backBtn", "ui/back", {-458, -868}).clicked.Connect(&scene, LeaveList);
  skeleton.manager.sceneBack = LeaveList;
  // The finish controller sits on the scripts, so it stays when Sort destroys the tile that refers
  // to it.
  skeleton.hud.AddChild("events").Add<SortEvent>(skeleton.scripts.Add<FinishEventByTimeController>(skeleton.windows));
  return {skeleton, skeleton.hud.AddChild("modeSlot", {0, 775}, {980, 250})};
}

}  // namespace pg::CommonEventLogic
