#include "events/announce/open_event_system.h"

#include "core/saver.h"

namespace pg::CommonEventLogic {

OpenEventSystem::OpenEventSystem(Event& event, NewEventWindow& window)
    : event_(event), window_(window), countdown_(object().Add<Countdown>()) {}

void OpenEventSystem::OnStart() {
  if (event_.schedule.CheckOpeningEvent()) ShowAvailableEvent();
  StartTimerToOpenEvent();
}

void OpenEventSystem::OnPause(bool paused) {
  if (!paused) StartTimerToOpenEvent();
}

void OpenEventSystem::StartTimerToOpenEvent() {
  const EventSchedule& schedule = event_.schedule;
  const auto announce = [this] { ShowAvailableEvent(); };
  countdown_.Stop();
  if (schedule.HasStartTimer()) {
    countdown_.Start(schedule.CountTimeToStartTimer(), announce);
  } else if (schedule.HasFirstLaunch() && !schedule.finished()) {
    countdown_.Start(schedule.CountTimeToOpening(), announce);
  }
}

void OpenEventSystem::ShowAvailableEvent() {
  const std::string_view announcedKey = event_.rules.schedule.announced;
  if (event_.schedule.running() || Saver::HasKey(announcedKey)) return;
  window_.ShowEvent(event_.rules);
  Saver::SetFlag(announcedKey);
}

}  // namespace pg::CommonEventLogic
