/*
 * Announces an event at once if it is open when the garden starts, and otherwise waits for it with
 * a countdown. Both paths check the stored `announced` key before Announce, which sets it, so
 * neither repeats the other.
 */
#include "events/announce/open_event_system.h"

#include "core/saver.h"

namespace pg::CommonEventLogic {

OpenEventSystem::OpenEventSystem(Event& event, NewEventWindow& window)
    : event_(event), window_(window), countdown_(object().Add<Countdown>()) {}

void OpenEventSystem::OnStart() {
  // Goes first: if it announces the event, the key it sets keeps the timer below from starting.
  ShowAvailableEvent();
  StartTimerToOpenEvent();
}

void OpenEventSystem::OnPause(bool paused) {
  // The wait is worked out afresh after a pause, and the old countdown is stopped first.
  if (!paused) StartTimerToOpenEvent();
}

void OpenEventSystem::StartTimerToOpenEvent() {
  countdown_.Stop();
  if (Announced() || event_.schedule.running()) return;
  if (const std::optional<float> wait = event_.schedule.WaitForOpening()) StartTimerToStart(*wait);
}

void OpenEventSystem::StartTimerToStart(float timer) {
  Log(fmt::format("{}{}", timer, event_.rules.announcerLog.timer));
  // The countdown follows the schedule's opening; `timer` goes only to the log.
  countdown_.Follow([this] { return event_.schedule.Opening(); },
                    [this] {
                      if (event_.schedule.running() || Announced())
                        return Log(event_.rules.announcerLog.shownMeanwhile);
                      Announce();
                    });
}

void OpenEventSystem::ShowAvailableEvent() {
  if (!event_.schedule.CheckOpeningEvent()) return;
  if (event_.schedule.running()) return Log(event_.rules.announcerLog.playing);
  if (Announced()) return Log(event_.rules.announcerLog.shownBefore);
  Announce();
}

bool OpenEventSystem::Announced() const { return Saver::HasKey(event_.rules.schedule.announced); }

void OpenEventSystem::Announce() {
  window_.ShowEvent(event_.rules);
  Saver::SetFlag(event_.rules.schedule.announced);
}

}  // namespace pg::CommonEventLogic
