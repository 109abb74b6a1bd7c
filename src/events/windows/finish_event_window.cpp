#include "events/windows/finish_event_window.h"

#include "frame/loading/load_scene_system.h"
#include "frame/loading/scene_names.h"

namespace pg::CommonEventLogic {
namespace {

void LoadEventsList() { LoadSceneSystem::instance->LoadingScene(SceneNames::kEvents); }

}  // namespace

FinishEventWindow::FinishEventWindow(Reason reason)
    : window_(ui::MakeWindow(object(), {.size = {920, 1380},
                                        .tone = reason == Reason::TopLevel ? ui::Tone::Green : ui::Tone::Orange,
                                        .blankRibbon = true,
                                        .closeButton = reason == Reason::TopLevel,
                                        .layer = 1})),
      showcase_(AddShowcase(window_.panel, {0, -355})) {
  Object& panel = window_.panel;
  if (reason == Reason::TopLevel) {
    ui::LocalizedText(panel, "description", "event_won_text", {0, -85}, {760, 130});
    crystalIncomeText_ =
        &ui::Amount(panel, "crystalIncome", "ui/crystal", "", {0, 45}, {500, 110}, ui::kAmount.Sized(76)).label;
    ui::Confetti(panel, {0, -300});
  } else {
    ui::LocalizedText(panel, "heading", "event_time_over_title", {0, -100}, {760, 80}, ui::kHeading.Sized(56));
    ui::LocalizedText(panel, "description", "event_time_over_text", {0, 25}, {760, 160});
  }
  Object& next = ui::Inset(panel, "next", {0, 270}, {770, 260});
  nextEventText_ = &ui::Text(next, "nextEventText", "", {0, -50}, {700, 110});
  countdown_ = &object().Add<Countdown>(&ui::Timer(next, "timer", {0, 62}, {400, 76}));

  ui::TextButton(panel, "okBtn", "event_continue", {0, 525}).clicked.Connect(this, LoadEventsList);
  window_.back->action = LoadEventsList;
  window_.back->waitsForTutorial = false;
}

void FinishEventWindow::Open(Event& event) {
  if (!event.schedule.running()) return;
  // A run ends only where the player sees it end. Behind the canvas the scene may be the one that is left, and then it
  // is gone before the window could be seen; the events list or the event scene that comes next finds the run over.
  if (LoadSceneSystem::LoadingScreenShows()) {
    StartLastingRoutine(OpenInSight(event));
    return;
  }
  // The finish resets the top level, and may first raise it by the merges that ripened before the end.
  const int level = event.FinishEvent();
  window_.title->text = Localized(event.rules.texts.name);
  nextEventText_->text = Localized(event.rules.texts.nextEvent);
  showcase_.Show(event.rules, level);
  if (crystalIncomeText_) crystalIncomeText_->text = std::to_string(event.table().levelUpRewardCrystals[level - 1]);
  // The next event's own wait, as its tile shows it, whatever the clock does or the days skipped while the window is
  // up. The finish has just begun it; the count is seen a frame on.
  countdown_->Follow([next = Following(event.rules.kind)] {
    const std::optional<DateTime> opening = Event::Of(next).schedule.Opening();
    return opening ? std::optional(*opening - TimeSpan::FromSeconds(Engine::kFrame)) : std::nullopt;
  });
  object().Show();
}

Routine FinishEventWindow::OpenInSight(Event& event) {
  while (LoadSceneSystem::LoadingScreenShows()) co_await NextFrame{};
  Open(event);
}

FinishEventByTimeController::FinishEventByTimeController(Object& windows)
    : window_(
          ui::AddWindow<FinishEventWindow>(windows, "FinishEventByTimeWindow", FinishEventWindow::Reason::TimeOver)) {}

void FinishEventByTimeController::OnPause(bool paused) {
  if (!paused) CheckFinishEvent();
}

void FinishEventByTimeController::CheckFinishEvent() {
  for (const EventKind kind : kEventCycle) {
    if (Event& event = Event::Of(kind); event.schedule.CountTimeToEnd() <= 0) SpawnFinishEventByTimeWindow(event);
  }
}

}  // namespace pg::CommonEventLogic
